// The audio module (libholvinde-audio.so): Qt Multimedia's output and input
// under C names, for the window to load on the first Play Note or Tuner.
#include "qt/AudioModule.h"

#include <type_traits>

#include "qt/QtAudioInput.h"
#include "qt/QtAudioOutput.h"

#define HOLVINDE_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

HOLVINDE_MODULE_EXPORT holvinde::AudioOutput* holvinde_new_audio_output() {
  return new holvinde::QtAudioOutput();
}

HOLVINDE_MODULE_EXPORT holvinde::AudioInput* holvinde_new_audio_input() {
  return new holvinde::QtAudioInput();
}

// The entries have the types the window casts them to.
static_assert(
    std::is_same_v<decltype(&holvinde_new_audio_output), holvinde::NewAudioOutputFunction>);
static_assert(std::is_same_v<decltype(&holvinde_new_audio_input), holvinde::NewAudioInputFunction>);
