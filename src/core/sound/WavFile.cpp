/*
 * Writes float samples as mono 16-bit PCM WAV bytes, and reads WAV data from disk or memory
 * through WavStream. ReadHeader walks the RIFF chunks up to the data chunk, checks the format and
 * buffers the first block of bytes. NextBlock then decodes whole frames into channel-averaged
 * floats and carries any cut-off bytes to its next call. DecodeWav and ReadWavFile drain a stream
 * into one vector through WholeFile.
 */
#include "core/sound/WavFile.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

#include "core/io/AtomicFileWriter.h"
#include "core/sound/RecorderTone.h"

namespace holvinde {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Little-endian, low byte first; only the low 16 bits of value are written.
void PutU16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// Bytes go through unsigned char so that values from 0x80 up are not sign-extended: 0x34, 0x12
// reads as 0x1234. Callers must keep at + 1 inside the view.
std::uint32_t GetU16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
  return GetU16(bytes, at) | GetU16(bytes, at + 2) << 16;
}

// "RIFF", the size, "WAVE": the first twelve bytes of every WAV file.
constexpr std::size_t kWavHeaderBytes = 12;

bool HasWavHeader(std::string_view bytes) {
  return bytes.size() >= kWavHeaderBytes && bytes.substr(0, 4) == "RIFF" &&
         bytes.substr(8, 4) == "WAVE";
}

struct FormatChunk {
  std::uint32_t format = 0;
  std::uint32_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t blockAlign = 0;
  std::uint32_t bits = 0;
};

// One sample of `bits` at `at`, scaled to -1..1.
double SampleAt(std::string_view bytes, std::size_t at, std::uint32_t format, std::uint32_t bits) {
  // The float's bytes are assembled little-endian into an integer, then copied bit for bit into
  // the float.
  if (format == kFormatFloat) {
    if (bits == 32) {
      const std::uint32_t raw = GetU32(bytes, at);
      float value;
      std::memcpy(&value, &raw, sizeof value);
      return value;
    }
    const std::uint64_t raw = static_cast<std::uint64_t>(GetU32(bytes, at)) |
                              static_cast<std::uint64_t>(GetU32(bytes, at + 4)) << 32;
    double value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
  }
  switch (bits) {
    case 8:  // unsigned, centred on 128
      return (static_cast<unsigned char>(bytes[at]) - 128) / 128.0;
    case 16:
      return static_cast<std::int16_t>(GetU16(bytes, at)) / 32768.0;
    case 24: {
      std::uint32_t raw =
          GetU16(bytes, at) | static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2]))
                                  << 16;
      // Sign-extends the 24-bit value: 0xFFFFFF becomes 0xFFFFFFFF, that is -1, which reads as
      // -1/8388608.
      if (raw & 0x800000) raw |= 0xFF000000u;
      return static_cast<std::int32_t>(raw) / 8388608.0;
    }
    default:
      return static_cast<std::int32_t>(GetU32(bytes, at)) / 2147483648.0;
  }
}

// Checks the format chunk; an empty string when we can read its samples.
std::string CheckFormat(FormatChunk& fmt) {
  if (fmt.format != kFormatPcm && fmt.format != kFormatFloat)
    return "unsupported WAV encoding (format " + std::to_string(fmt.format) +
           "); only PCM and float WAV files can be read";
  const bool pcmBits = fmt.format == kFormatPcm &&
                       (fmt.bits == 8 || fmt.bits == 16 || fmt.bits == 24 || fmt.bits == 32);
  const bool floatBits = fmt.format == kFormatFloat && (fmt.bits == 32 || fmt.bits == 64);
  if (!pcmBits && !floatBits)
    return "unsupported WAV sample size of " + std::to_string(fmt.bits) + " bits";
  if (fmt.channels == 0 || fmt.channels > 32)
    return "bad WAV channel count " + std::to_string(fmt.channels);
  if (fmt.sampleRate < 1000 || fmt.sampleRate > 768000)
    return "unsupported WAV sample rate " + std::to_string(fmt.sampleRate);
  // A block must hold exactly one sample per channel, for example 6 bytes for stereo 24-bit.
  // NextBlock relies on this for its frame offsets, and it also keeps blockAlign at 1 or more as
  // the divisor there.
  if (fmt.blockAlign != fmt.channels * fmt.bits / 8) return "bad WAV block size";
  return {};
}

}  // namespace

// The canonical 44-byte layout: RIFF header, a 16-byte fmt chunk, then the data chunk. 48000
// samples give 96000 data bytes and a RIFF size of 96036.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const std::vector<std::int16_t> pcm = ToPcm16(samples);
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk, 8
  // for the data chunk header, plus the data.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, kFormatPcm);
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<std::uint32_t>(sampleRate));
  PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes per second
  PutU16(out, 2);                                           // block align
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataBytes);
  for (std::int16_t sample : pcm) PutU16(out, static_cast<std::uint16_t>(sample));
  return out;
}

namespace {

// After a failed open only the outcome is set. An empty block ends the loop both at the end of the
// data and after a read error, so Status() tells which. On an error the partial samples are
// dropped, so a failure never carries data.
WavReadResult WholeFile(WavStream& stream, Outcome opened) {
  WavReadResult result;
  result.outcome = std::move(opened);
  if (!result.outcome) return result;
  result.sampleRate = stream.SampleRate();
  result.channels = stream.Channels();
  result.bitsPerSample = stream.BitsPerSample();
  for (auto block = stream.NextBlock(); !block.empty(); block = stream.NextBlock())
    result.samples.insert(result.samples.end(), block.begin(), block.end());
  if (!stream.Status()) {
    result.outcome = stream.Status();
    result.samples.clear();
  }
  return result;
}

}  // namespace

Outcome WavStream::Refuse(std::string message, std::error_code reason) const {
  return Outcome::Failure(std::move(message), path_, reason);
}

Outcome WavStream::Open(const std::string& path) {
  path_ = path;
  fromMemory_ = false;
  // Only regular files: a FIFO without a writer would wait for ever and a
  // device such as /dev/zero never ends.
  if (!file_.Open(path)) return Refuse("cannot open the file", file_.Error());
  return ReadHeader();
}

Outcome WavStream::OpenBytes(std::string_view bytes) {
  path_.clear();
  fromMemory_ = true;
  memory_ = bytes;
  return ReadHeader();
}

// From memory, bytes are taken off the front of the view. A file Read may return fewer bytes than
// asked, so this loops until size is met, 0 signals the end, or a negative result sets status_.
// The bytes gathered so far are returned in every case.
std::size_t WavStream::ReadBytes(char* buffer, std::size_t size) {
  if (fromMemory_) {
    const std::size_t count = std::min(size, memory_.size());
    std::memcpy(buffer, memory_.data(), count);
    memory_.remove_prefix(count);
    return count;
  }
  std::size_t done = 0;
  while (done < size) {
    const long got = file_.Read(buffer + done, size - done);
    if (got < 0) {
      status_ = Refuse("read error", file_.Error());
      break;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

bool WavStream::Skip(std::uint64_t count) {
  if (fromMemory_) {
    if (count > memory_.size()) {
      // Emptying the view makes later reads see the end.
      memory_ = {};
      return false;
    }
    memory_.remove_prefix(static_cast<std::size_t>(count));
    return true;
  }
  // A file is skipped by reading and discarding up to 16 KiB at a time; a short read means either
  // the end or a read error already recorded in status_.
  char buffer[1 << 14];
  while (count > 0) {
    const auto step = static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof buffer));
    if (ReadBytes(buffer, step) != step) return false;
    count -= step;
  }
  return true;
}

Outcome WavStream::ReadHeader() {
  status_ = Outcome::Success();
  bytes_.clear();
  bytesUsed_ = 0;
  // The RIFF/WAVE header decides before anything more is read, so a large
  // file of another kind costs twelve bytes.
  char header[kWavHeaderBytes];
  const std::size_t got = ReadBytes(header, sizeof header);
  // A read error is reported as such rather than as a missing header.
  if (!status_) return status_;
  if (!HasWavHeader(std::string_view(header, got)))
    return Refuse("not a WAV file (no RIFF/WAVE header)");
  bool haveFormat = false;
  // Each chunk header is a 4-byte id and a little-endian size. The loop returns at the data chunk.
  // It breaks on a short header or a failed skip and falls through to the refusals below.
  for (;;) {
    char chunk[8];
    if (ReadBytes(chunk, sizeof chunk) != sizeof chunk) break;
    const std::string_view id(chunk, 4);
    const std::uint32_t size = GetU32(std::string_view(chunk, 8), 4);
    if (id == "fmt ") {
      // The fields read lie in the first 40 bytes (the extensible format's
      // sub-format GUID starts at 24); the whole chunk must be there.
      char body[40];
      // A plain PCM chunk of 16 bytes reads 16 and skips none; a chunk of 50 reads 40 and skips
      // 10.
      const std::size_t wanted = std::min<std::size_t>(size, sizeof body);
      if (size < 16 || ReadBytes(body, wanted) != wanted || !Skip(size - wanted)) {
        // A failure that came from a read error keeps that reason.
        if (!status_) return status_;
        return Refuse("broken WAV format chunk");
      }
      const std::string_view fields(body, wanted);
      FormatChunk fmt;
      fmt.format = GetU16(fields, 0);
      fmt.channels = GetU16(fields, 2);
      fmt.sampleRate = GetU32(fields, 4);
      fmt.blockAlign = GetU16(fields, 12);
      fmt.bits = GetU16(fields, 14);
      // The extensible format names its encoding in the first two bytes of a
      // sub-format GUID at offset 24.
      if (fmt.format == kFormatExtensible) {
        // Checked before offset 24 is read, which would otherwise lie beyond the bytes read when
        // the chunk is shorter than 40.
        if (size < 40) return Refuse("broken WAV format chunk");
        fmt.format = GetU16(fields, 24);
      }
      if (std::string problem = CheckFormat(fmt); !problem.empty()) return Refuse(problem);
      format_ = fmt.format;
      channels_ = fmt.channels;
      sampleRate_ = fmt.sampleRate;
      blockAlign_ = fmt.blockAlign;
      bits_ = fmt.bits;
      haveFormat = true;
      // Chunks are padded to an even size.
      if ((size & 1) != 0 && !Skip(1)) break;
    } else if (id == "data") {
      if (!haveFormat) return Refuse("WAV data before its format chunk");
      // A writer that could not seek back leaves the size 0 or too large:
      // take what the file holds.
      dataLeft_ = size == 0 ? std::numeric_limits<std::uint64_t>::max() : size;
      // The first block, so a data chunk without one whole sample is
      // refused here rather than read as an empty recording.
      bytes_.resize(kBufferBytes);
      const auto wanted =
          static_cast<std::size_t>(std::min<std::uint64_t>(dataLeft_, kBufferBytes));
      bytes_.resize(ReadBytes(bytes_.data(), wanted));
      dataLeft_ -= bytes_.size();
      if (!status_) return status_;
      if (bytes_.size() < blockAlign_) return Refuse("WAV file holds no samples");
      // The bytes read stay in bytes_ with bytesUsed_ at 0, so the first NextBlock decodes them
      // before reading more.
      return Outcome::Success();
    } else if (!Skip(static_cast<std::uint64_t>(size) + (size & 1))) {
      break;
    }
  }
  if (!status_) return status_;
  return Refuse(haveFormat ? "WAV file has no data chunk" : "WAV file has no format chunk");
}

std::span<const float> WavStream::NextBlock() {
  // Cleared first so that every early return hands out an empty span. The returned span views
  // samples_, which the next call overwrites.
  samples_.clear();
  if (!status_) return {};
  // Keep the bytes of a sample cut by the last read, then fill up.
  bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(bytesUsed_));
  bytesUsed_ = 0;
  const std::size_t kept = bytes_.size();
  // The buffer is topped up to kBufferBytes at most, and never past the data chunk's remaining
  // size.
  if (kept < kBufferBytes && dataLeft_ > 0) {
    const auto wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(dataLeft_, kBufferBytes - kept));
    bytes_.resize(kBufferBytes);
    const std::size_t got = ReadBytes(bytes_.data() + kept, wanted);
    bytes_.resize(kept + got);
    dataLeft_ -= got;
    if (!status_) return {};
  }
  const std::string_view bytes(bytes_.data(), bytes_.size());
  // A trailing part of a frame gives no sample. Once no more bytes arrive, frames is 0 and the
  // empty span marks the end.
  const std::size_t frames = bytes.size() / blockAlign_;
  const std::size_t sampleBytes = bits_ / 8;
  samples_.resize(frames);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    double sum = 0;
    const std::size_t start = frame * blockAlign_;
    for (std::size_t c = 0; c < channels_; ++c)
      sum += SampleAt(bytes, start + c * sampleBytes, format_, bits_);
    // Channels are averaged: 0.5 and -0.5 in one stereo frame give 0.
    samples_[frame] = static_cast<float>(sum / channels_);
  }
  // Only whole frames are marked as used; the rest waits for the next call.
  bytesUsed_ = frames * blockAlign_;
  return samples_;
}

WavReadResult DecodeWav(std::string_view bytes) {
  WavStream stream;
  const Outcome opened = stream.OpenBytes(bytes);
  return WholeFile(stream, opened);
}

Outcome WriteWavFile(const std::string& path, const std::vector<float>& samples, int sampleRate) {
  AtomicFileWriter writer(path);
  const auto fail = [&](const char* step) { return Outcome::Failure(step, path, writer.Error()); };
  if (!writer.Open()) return fail("cannot create the file");
  if (!writer.Write(EncodeWav(samples, sampleRate))) return fail("cannot write the file");
  if (!writer.Commit()) return fail("cannot put the file in place");
  return Outcome::Success();
}

WavReadResult ReadWavFile(const std::string& path) {
  WavStream stream;
  const Outcome opened = stream.Open(path);
  return WholeFile(stream, opened);
}

}  // namespace holvinde
