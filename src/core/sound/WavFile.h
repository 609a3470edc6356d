#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/Outcome.h"

namespace holvinde {

// The bytes of a WAV file holding the samples (-1..1) as 16-bit PCM, mono,
// at the sample rate.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

// A WAV file read into mono samples in -1..1, or why it was refused: the
// outcome's message in words, its path (ReadWavFile) and the system's
// reason when the file could not be opened.
struct WavReadResult {
  Outcome outcome;
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::vector<float> samples;  // the channels averaged
};

// Reads the bytes of a WAV file: integer PCM of 8, 16, 24 or 32 bits or
// 32/64-bit float, any channel count (averaged to mono) and sample rate,
// plain or in the extensible format. Anything else (compressed formats,
// broken or cut-off headers, no data) is refused with a message.
WavReadResult DecodeWav(std::string_view bytes);

// Writes the samples as a WAV file, whole or not at all. A failure names the
// step ("cannot create the file", "cannot write the file", "cannot put the
// file in place"), the path and the system's reason.
Outcome WriteWavFile(const std::string& path, const std::vector<float>& samples, int sampleRate);

// Reads a WAV file from disk; one that cannot be opened fails with "cannot
// open the file" and the system's reason, one that cannot be read with
// "read error".
WavReadResult ReadWavFile(const std::string& path);

}  // namespace holvinde
