#include "core/sound/WavFile.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/io/AtomicFileWriter.h"
#include "core/io/RegularFileReader.h"
#include "core/sound/RecorderTone.h"

namespace holvinde {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

void PutU16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

std::uint32_t GetU16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
  return GetU16(bytes, at) | GetU16(bytes, at + 2) << 16;
}

WavReadResult Refuse(std::string message, std::string path = {}, std::error_code reason = {}) {
  WavReadResult result;
  result.outcome = Outcome::Failure(std::move(message), std::move(path), reason);
  return result;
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
double SampleAt(std::string_view bytes, std::size_t at, const FormatChunk& fmt) {
  if (fmt.format == kFormatFloat) {
    if (fmt.bits == 32) {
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
  switch (fmt.bits) {
    case 8:  // unsigned, centred on 128
      return (static_cast<unsigned char>(bytes[at]) - 128) / 128.0;
    case 16:
      return static_cast<std::int16_t>(GetU16(bytes, at)) / 32768.0;
    case 24: {
      std::uint32_t raw =
          GetU16(bytes, at) | static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2]))
                                  << 16;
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
  if (fmt.blockAlign != fmt.channels * fmt.bits / 8) return "bad WAV block size";
  return {};
}

}  // namespace

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const std::vector<std::int16_t> pcm = ToPcm16(samples);
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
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

WavReadResult DecodeWav(std::string_view bytes) {
  if (!HasWavHeader(bytes)) return Refuse("not a WAV file (no RIFF/WAVE header)");
  FormatChunk fmt;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = GetU32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + size > bytes.size()) return Refuse("broken WAV format chunk");
      fmt.format = GetU16(bytes, body);
      fmt.channels = GetU16(bytes, body + 2);
      fmt.sampleRate = GetU32(bytes, body + 4);
      fmt.blockAlign = GetU16(bytes, body + 12);
      fmt.bits = GetU16(bytes, body + 14);
      // The extensible format names its encoding in the first two bytes of a
      // sub-format GUID at offset 24.
      if (fmt.format == kFormatExtensible) {
        if (size < 40) return Refuse("broken WAV format chunk");
        fmt.format = GetU16(bytes, body + 24);
      }
      if (std::string problem = CheckFormat(fmt); !problem.empty()) return Refuse(problem);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return Refuse("WAV data before its format chunk");
      // A writer that could not seek back leaves the size 0 or too large:
      // take what the file holds.
      std::size_t dataSize = size;
      if (dataSize == 0 || body + dataSize > bytes.size()) dataSize = bytes.size() - body;
      const std::size_t frames = dataSize / fmt.blockAlign;
      if (frames == 0) return Refuse("WAV file holds no samples");
      WavReadResult result;
      result.sampleRate = static_cast<int>(fmt.sampleRate);
      result.channels = static_cast<int>(fmt.channels);
      result.bitsPerSample = static_cast<int>(fmt.bits);
      result.samples.resize(frames);
      const std::size_t sampleBytes = fmt.bits / 8;
      for (std::size_t frame = 0; frame < frames; ++frame) {
        double sum = 0;
        const std::size_t start = body + frame * fmt.blockAlign;
        for (std::size_t c = 0; c < fmt.channels; ++c)
          sum += SampleAt(bytes, start + c * sampleBytes, fmt);
        result.samples[frame] = static_cast<float>(sum / fmt.channels);
      }
      return result;
    }
    // Chunks are padded to an even size.
    const std::size_t next = body + static_cast<std::size_t>(size) + (size & 1);
    if (next <= at) break;
    at = next;
  }
  return Refuse(haveFormat ? "WAV file has no data chunk" : "WAV file has no format chunk");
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
  // Only regular files: a FIFO without a writer would wait for ever and a
  // device such as /dev/zero never ends.
  RegularFileReader reader;
  if (!reader.Open(path)) return Refuse("cannot open the file", path, reader.Error());
  std::string contents;
  char buffer[1 << 16];
  // The RIFF/WAVE header decides before anything more is read, so a large
  // file of another kind costs twelve bytes.
  std::size_t wanted = kWavHeaderBytes;
  for (;;) {
    const long got = reader.Read(buffer, std::min(sizeof buffer, wanted - contents.size()));
    if (got < 0) return Refuse("read error", path, reader.Error());
    if (got == 0) break;
    contents.append(buffer, static_cast<std::size_t>(got));
    if (contents.size() < wanted) continue;
    if (wanted == kWavHeaderBytes) {
      if (!HasWavHeader(contents)) break;
      wanted = std::string::npos;
    }
  }
  WavReadResult result = DecodeWav(contents);
  if (!result.outcome) result.outcome.path = path;
  return result;
}

}  // namespace holvinde
