#pragma once

#include <string_view>

#include "platform/AudioInput.h"
#include "platform/AudioOutput.h"

namespace holvinde {

// Qt Multimedia's sound output and microphone live in the audio module, a
// shared library loaded on the first Play Note or Tuner
// (FindProgramModuleFunction), so the window's start loads no multimedia
// library. The module exports one C function for each; the caller owns what
// it returns.
inline constexpr std::string_view kAudioModuleFile = "libholvinde-audio.so";
inline constexpr std::string_view kNewAudioOutputFunction = "holvinde_new_audio_output";
inline constexpr std::string_view kNewAudioInputFunction = "holvinde_new_audio_input";
using NewAudioOutputFunction = AudioOutput* (*)();
using NewAudioInputFunction = AudioInput* (*)();

}  // namespace holvinde
