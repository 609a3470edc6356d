#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/Outcome.h"
#include "core/io/RegularFileReader.h"

namespace holvinde {

// The bytes of a WAV file holding the samples (-1..1) as 16-bit PCM, mono,
// at the sample rate.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

// Reads a WAV file piece by piece: integer PCM of 8, 16, 24 or 32 bits or
// 32/64-bit float, any channel count (averaged to mono) and sample rate,
// plain or in the extensible format. Open reads the header up to the start
// of the samples and refuses anything else (compressed formats, broken or
// cut-off headers, no data) with a message; NextBlock then hands out the
// samples a block at a time, so memory stays the same whatever the length
// of the recording.
class WavStream {
 public:
  WavStream() = default;
  WavStream(const WavStream&) = delete;
  WavStream& operator=(const WavStream&) = delete;

  // Opens a file from disk. One that cannot be opened fails with "cannot
  // open the file" and the system's reason (only regular files are read:
  // FIFOs, devices and folders are refused at once); the RIFF/WAVE header is
  // checked before anything more is read.
  Outcome Open(const std::string& path);
  // Reads the bytes of a WAV file held in memory; they must outlive the
  // stream.
  Outcome OpenBytes(std::string_view bytes);

  int SampleRate() const { return static_cast<int>(sampleRate_); }
  int Channels() const { return static_cast<int>(channels_); }
  int BitsPerSample() const { return static_cast<int>(bits_); }

  // The next samples (the channels averaged), at most BlockSize() of them;
  // empty at the end of the samples or when a read failed (Status() says
  // which). The span is valid until the next call.
  std::span<const float> NextBlock();
  std::size_t BlockSize() const { return kBufferBytes / blockAlign_; }

  // Success, or the failure of a read after Open ("read error" with the
  // system's reason).
  const Outcome& Status() const { return status_; }

 private:
  static constexpr std::size_t kBufferBytes = 1 << 16;

  Outcome ReadHeader();
  // Up to `size` bytes from the file or the memory; fewer only at the end
  // or on a read error (status_ set).
  std::size_t ReadBytes(char* buffer, std::size_t size);
  // Passes over `count` bytes; false when the end came first.
  bool Skip(std::uint64_t count);
  Outcome Refuse(std::string message, std::error_code reason = {}) const;

  std::string path_;
  RegularFileReader file_;
  bool fromMemory_ = false;
  std::string_view memory_;

  std::uint32_t format_ = 0;
  std::uint32_t channels_ = 0;
  std::uint32_t sampleRate_ = 0;
  std::uint32_t blockAlign_ = 1;
  std::uint32_t bits_ = 0;

  std::uint64_t dataLeft_ = 0;  // bytes of the data chunk still to read
  std::vector<char> bytes_;     // read but not yet converted: bytesUsed_..end
  std::size_t bytesUsed_ = 0;
  std::vector<float> samples_;
  Outcome status_;
};

// A whole WAV file read into mono samples in -1..1, or why it was refused:
// the outcome's message in words, its path (ReadWavFile) and the system's
// reason when the file could not be opened or read.
struct WavReadResult {
  Outcome outcome;
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::vector<float> samples;  // the channels averaged
};

// Reads the bytes of a WAV file whole, as WavStream does.
WavReadResult DecodeWav(std::string_view bytes);

// Writes the samples as a WAV file, whole or not at all. A failure names the
// step ("cannot create the file", "cannot write the file", "cannot put the
// file in place"), the path and the system's reason.
Outcome WriteWavFile(const std::string& path, const std::vector<float>& samples, int sampleRate);

// Reads a WAV file from disk whole, as WavStream::Open does; one that cannot
// be opened fails with "cannot open the file" and the system's reason, one
// that cannot be read with "read error".
WavReadResult ReadWavFile(const std::string& path);

}  // namespace holvinde
