/*
 * Checks the WAV encoder, the whole-file decoder and the block stream, on files that EncodeWav
 * writes and on files built here byte by byte. MakeWav builds a canonical header with one leading
 * LIST chunk, which is enough for the format, sample-size and refusal cases. Riff and
 * MonoPcm16Format lay out any chunk sequence, which the padding and data-size cases need. File
 * cases write into a TempFolder and compare each Outcome's message, path and reason separately, so
 * every failure must name both the file and the system's error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "core/io/RegularFileReader.h"
#include "core/sound/WavFile.h"

namespace holvinde {
namespace {

// A WAV header for hand-made files: the fmt chunk fields and the data bytes.
std::string MakeWav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                    std::uint16_t bits, const std::string& data, bool extensible = false) {
  // Little-endian 16 bits: 0x1234 becomes the bytes 0x34 then 0x12.
  auto u16 = [](std::uint32_t v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
  // Low half first, so the 32-bit value is little-endian as well.
  auto u32 = [&](std::uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); };
  // Block align is channels times bytes per sample; 16-bit stereo gives 4.
  const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
  // The 16-byte fmt body: format tag (0xFFFE when extensible), channels, rate, byte rate, block
  // align and bits, in that order.
  std::string fmt = u16(extensible ? 0xFFFE : format) + u16(channels) + u32(rate) +
                    u32(rate * block) + u16(block) + u16(bits);
  // The extension: its size 22, the valid bits, a channel mask of 0, then the 16-byte sub-format
  // field, whose first two bytes carry the real format code.
  if (extensible) fmt += u16(22) + u16(bits) + u32(0) + u16(format) + std::string(14, '\x10');
  std::string body = "WAVE";
  // An empty LIST chunk comes before fmt, so each decoder case also tests that an unknown chunk is
  // skipped.
  body += "LIST" + u32(4) + "INFO";  // a chunk a reader must skip
  body += "fmt " + u32(static_cast<std::uint32_t>(fmt.size())) + fmt;
  body += "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
  // The RIFF size counts every byte after itself: "WAVE" and all the chunks.
  return "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(WavFile, WritesSixteenBitMonoThatReadsBack) {
  const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f};
  const std::string bytes = EncodeWav(samples, 48000);
  // A 44-byte canonical header plus 2 bytes for each of the 5 samples; "data" at offset 36 means
  // fmt directly follows the RIFF header.
  ASSERT_EQ(bytes.size(), 44u + 10u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(36, 4), "data");
  const WavReadResult read = DecodeWav(bytes);
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  EXPECT_EQ(read.sampleRate, 48000);
  EXPECT_EQ(read.channels, 1);
  EXPECT_EQ(read.bitsPerSample, 16);
  ASSERT_EQ(read.samples.size(), samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    EXPECT_NEAR(read.samples[i], samples[i], 1.0 / 32768) << i;
}

TEST(WavFile, ReadsCommonPcmAndFloatLayouts) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<float> expected;
  };
  const float f = 0.25f;
  std::string floatBytes(4, '\0');
  // The float's four bytes, copied as they lie in memory, become the data chunk.
  std::memcpy(floatBytes.data(), &f, 4);
  // 8-bit samples are unsigned around 0x80: 0xC0 is 64/128 = 0.5. For stereo, 0x4000 (0.5) and 0
  // average to 0.25. The 24-bit bytes 00 00 C0 read as 0xC00000, which is -4194304/8388608 = -0.5.
  // The 32-bit 0x40000000 is 2^30/2^31 = 0.5.
  const Case cases[] = {
      {"8-bit", MakeWav(1, 1, 8000, 8, std::string{'\x80', '\xC0', '\x40'}), {0, 0.5f, -0.5f}},
      {"16-bit stereo averaged",
       MakeWav(1, 2, 44100, 16, std::string("\x00\x40\x00\x00", 4)),
       {0.25f}},
      {"24-bit", MakeWav(1, 1, 48000, 24, std::string("\x00\x00\xC0", 3)), {-0.5f}},
      {"32-bit", MakeWav(1, 1, 48000, 32, std::string("\x00\x00\x00\x40", 4)), {0.5f}},
      {"float", MakeWav(3, 1, 48000, 32, floatBytes), {0.25f}},
      {"extensible 16-bit", MakeWav(1, 1, 48000, 16, std::string("\x00\x20", 2), true), {0.25f}},
  };
  for (const Case& c : cases) {
    const WavReadResult read = DecodeWav(c.file);
    ASSERT_TRUE(read.outcome.ok) << c.what << ": " << read.outcome.message;
    ASSERT_EQ(read.samples.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_NEAR(read.samples[i], c.expected[i], 1e-6) << c.what << " " << i;
  }
}

TEST(WavFile, RefusesWhatItCannotReadWithAReason) {
  const std::string good = EncodeWav({0.1f, 0.2f}, 48000);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // "ab" gives each header case two data bytes, so only the header can cause the refusal. Cutting
  // the encoded file at 30 bytes stops inside the fmt body, which runs from 20 to 36; at 36 it
  // ends just before the data chunk.
  const Case cases[] = {
      {"empty", "", "not a WAV file"},
      {"text", "hello, this is not a sound file", "not a WAV file"},
      {"mp3 in wav", MakeWav(0x55, 1, 48000, 16, "ab"), "unsupported WAV encoding (format 85)"},
      {"adpcm", MakeWav(2, 1, 48000, 4, "ab"), "unsupported WAV encoding"},
      {"12-bit", MakeWav(1, 1, 48000, 12, "ab"), "unsupported WAV sample size of 12 bits"},
      {"no channels", MakeWav(1, 0, 48000, 16, "ab"), "bad WAV channel count 0"},
      {"no samples", MakeWav(1, 1, 48000, 16, ""), "holds no samples"},
      {"cut header", good.substr(0, 30), "broken WAV format chunk"},
      {"no data chunk", good.substr(0, 36), "no data chunk"},
  };
  for (const Case& c : cases) {
    const WavReadResult read = DecodeWav(c.bytes);
    EXPECT_FALSE(read.outcome.ok) << c.what;
    // Only a part of the message must appear, so extra detail such as the format number may
    // follow.
    EXPECT_NE(read.outcome.message.find(c.reason), std::string::npos)
        << c.what << ": " << read.outcome.message;
  }
}

// Free-standing copies of MakeWav's byte helpers, for Riff and the tests below it.
std::string U16(std::uint32_t v) {
  return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)};
}
std::string U32(std::uint32_t v) {
  return U16(v & 0xFFFF) + U16(v >> 16);
}

// A RIFF file of the given chunks ("id", body); odd bodies get their pad
// byte unless `pad` is false.
std::string Riff(const std::vector<std::pair<std::string, std::string>>& chunks, bool pad = true) {
  std::string body = "WAVE";
  for (const auto& [id, data] : chunks) {
    body += id + U32(static_cast<std::uint32_t>(data.size())) + data;
    // The pad byte is not counted in the chunk's own size, but it is counted in the RIFF size.
    if (pad && data.size() % 2 == 1) body += '\0';
  }
  return "RIFF" + U32(static_cast<std::uint32_t>(body.size())) + body;
}

std::string MonoPcm16Format(std::uint32_t rate) {
  // Format 1, one channel, byte rate rate*2, block align 2, 16 bits.
  return U16(1) + U16(1) + U32(rate) + U32(rate * 2) + U16(2) + U16(16);
}

// Every chunk is padded to an even length: a chunk of odd size before the
// samples is followed by one byte that belongs to no chunk.
TEST(WavFile, OddChunksBeforeTheSamplesHaveAPadByte) {
  const std::string samples = U16(0x2000) + U16(0xE000) + U16(0x4000);  // 0.25, -0.25, 0.5
  struct Case {
    const char* what;
    std::string file;
  };
  // In "odd fmt chunk" the body is 17 bytes, so the decoder must follow the chunk size rather than
  // assume 16. In the last case the data chunk's odd byte 'q' is half a sample and is dropped, and
  // the LIST chunk after it must not be read as samples.
  const Case cases[] = {
      {"odd chunk before fmt",
       Riff({{"LIST", "INFO1"}, {"fmt ", MonoPcm16Format(8000)}, {"data", samples}})},
      {"odd chunk between fmt and data",
       Riff({{"fmt ", MonoPcm16Format(8000)}, {"junk", "abc"}, {"data", samples}})},
      {"one-byte chunks",
       Riff({{"a   ", "x"}, {"fmt ", MonoPcm16Format(8000)}, {"b   ", "y"}, {"data", samples}})},
      {"odd fmt chunk", Riff({{"fmt ", MonoPcm16Format(8000) + "z"}, {"data", samples}})},
      {"odd data chunk followed by more",
       Riff({{"fmt ", MonoPcm16Format(8000)}, {"data", samples + "q"}, {"LIST", "after"}})},
  };
  for (const Case& c : cases) {
    const WavReadResult read = DecodeWav(c.file);
    ASSERT_TRUE(read.outcome.ok) << c.what << ": " << read.outcome.message;
    EXPECT_EQ(read.sampleRate, 8000) << c.what;
    EXPECT_EQ(read.samples, (std::vector<float>{0.25f, -0.25f, 0.5f})) << c.what;
  }
  // Without its pad byte the next chunk header is read one byte late.
  const WavReadResult unpadded = DecodeWav(
      Riff({{"LIST", "INFO1"}, {"fmt ", MonoPcm16Format(8000)}, {"data", samples}}, false));
  // The padded version of this same file decodes, so only the missing pad byte can cause this
  // refusal.
  EXPECT_FALSE(unpadded.outcome.ok);
}

// The data chunk's size says where the samples end; 0 (a writer that could
// not seek back) means up to the end of the file.
TEST(WavFile, DataSizeEndsTheSamples) {
  const std::string samples = U16(0x2000) + U16(0xE000);
  // The samples come after a data chunk of size 0 and are counted in neither the chunk size nor
  // the RIFF size.
  std::string unsized = Riff({{"fmt ", MonoPcm16Format(8000)}, {"data", ""}}) + samples;
  const WavReadResult read = DecodeWav(unsized);
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  EXPECT_EQ(read.samples, (std::vector<float>{0.25f, -0.25f}));
  const WavReadResult shorter =
      DecodeWav(Riff({{"fmt ", MonoPcm16Format(8000)}, {"data", samples}, {"LIST", "1234"}}));
  ASSERT_TRUE(shorter.outcome.ok) << shorter.outcome.message;
  EXPECT_EQ(shorter.samples, (std::vector<float>{0.25f, -0.25f}));
}

// The stream hands out blocks of at most BlockSize samples, a sample cut
// by a block's end carried into the next, and the blocks together are the
// whole recording.
TEST(WavFile, StreamDeliversTheSamplesInBoundedBlocks) {
  // Three channels of 24 bits: 9 bytes a frame, which no read size divides.
  std::string data;
  std::vector<float> expected;
  for (int i = 0; i < 30000; ++i) {
    // Values run from -4194304 to 4194302, so with +3 and +6 for the other channels they still fit
    // in 24 signed bits.
    const int value = (i * 977) % 8388607 - 4194304;
    for (int c = 0; c < 3; ++c) {
      // The cast keeps the two's-complement bits; only the low 24 are written.
      const auto raw = static_cast<std::uint32_t>(value + c * 3);
      data += std::string{char(raw & 0xFF), char((raw >> 8) & 0xFF), char((raw >> 16) & 0xFF)};
    }
    // The channels hold value, value+3 and value+6, so their mean is value+3, scaled by 2^23.
    expected.push_back(static_cast<float>((value + 3) / 8388608.0));  // the mean
  }
  // Byte rate 44100*9 and block align 9, for three channels of 3 bytes.
  const std::string fmt = U16(1) + U16(3) + U32(44100) + U32(44100 * 9) + U16(9) + U16(24);
  const std::string file = Riff({{"fmt ", fmt}, {"data", data}});
  const test::TempFolder dir;
  const std::string path = dir.Write("three.wav", file);
  // The same checks run on a stream opened from the path and on one opened from the bytes in
  // memory.
  for (const bool fromDisk : {false, true}) {
    SCOPED_TRACE(fromDisk ? "file" : "memory");
    WavStream stream;
    const Outcome opened = fromDisk ? stream.Open(path) : stream.OpenBytes(file);
    ASSERT_TRUE(opened.ok) << opened.message;
    EXPECT_EQ(stream.SampleRate(), 44100);
    EXPECT_EQ(stream.Channels(), 3);
    std::vector<float> all;
    std::size_t blocks = 0;
    // An empty block ends the loop both at the end and on an error, so Status is checked
    // afterwards to tell the two apart.
    for (auto block = stream.NextBlock(); !block.empty(); block = stream.NextBlock()) {
      EXPECT_LE(block.size(), stream.BlockSize());
      all.insert(all.end(), block.begin(), block.end());
      ++blocks;
    }
    EXPECT_TRUE(stream.Status().ok);
    // With 30000 frames, more than three blocks means the blocks' ends really cut through the
    // data.
    EXPECT_GT(blocks, 3u);
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < all.size(); ++i) ASSERT_FLOAT_EQ(all[i], expected[i]) << i;
  }
}

TEST(WavFile, CutOffDataReadsWhatIsThere) {
  std::string bytes = EncodeWav({0.1f, 0.2f, 0.3f}, 48000);
  // The header still gives 6 data bytes; 3 remain, which is one whole sample and half of the next.
  bytes.resize(bytes.size() - 3);  // a recording stopped mid-sample
  const WavReadResult read = DecodeWav(bytes);
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  EXPECT_EQ(read.samples.size(), 1u);
}

TEST(WavFile, FileRoundTripAndMissingFile) {
  const test::TempFolder dir;
  const std::string path = dir.PathOf("tone.wav");
  ASSERT_TRUE(WriteWavFile(path, {0.5f, -0.5f}, 48000).ok);
  const WavReadResult read = ReadWavFile(path);
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  EXPECT_EQ(read.samples.size(), 2u);
}

// Each failure names its step, the file and, where the system gave one, its
// reason.
TEST(WavFile, FailuresNameTheFileAndTheReason) {
  const test::TempFolder dir;
  const std::string missing = dir.PathOf("missing.wav");
  const std::string noFolder = dir.PathOf("no-such-dir/x.wav");
  const std::string notWav = dir.Write("not.wav", "plain text");
  const std::string folder = dir.FsPath().string();
  // A FIFO without a writer: a reader that opened it would wait for ever.
  const std::string fifo = dir.PathOf("fifo.wav");
  // mkfifo returns 0 when it has made the FIFO.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A long file of another kind: refused on its header, whatever follows.
  const std::string longText = dir.Write("long.wav", "RIFX" + std::string(1 << 20, 'x'));
  const std::error_code noEntry = std::make_error_code(std::errc::no_such_file_or_directory);
  struct Case {
    const char* what;
    Outcome outcome;
    Outcome expected;
  };
  // Each call runs while the array is built, before the loop compares the results.
  const Case cases[] = {
      {"read a missing file", ReadWavFile(missing).outcome,
       Outcome::Failure("cannot open the file", missing, noEntry)},
      {"read no WAV", ReadWavFile(notWav).outcome,
       Outcome::Failure("not a WAV file (no RIFF/WAVE header)", notWav)},
      {"read a long file of another kind", ReadWavFile(longText).outcome,
       Outcome::Failure("not a WAV file (no RIFF/WAVE header)", longText)},
      {"read a FIFO", ReadWavFile(fifo).outcome,
       Outcome::Failure("cannot open the file", fifo, NotRegularFileError())},
      {"read a device", ReadWavFile("/dev/zero").outcome,
       Outcome::Failure("cannot open the file", "/dev/zero", NotRegularFileError())},
      {"read a folder", ReadWavFile(folder).outcome,
       Outcome::Failure("cannot open the file", folder,
                        std::make_error_code(std::errc::is_a_directory))},
      {"write into a missing folder", WriteWavFile(noFolder, {0.0f}, 48000),
       Outcome::Failure("cannot create the file", noFolder, noEntry)},
      {"write over a folder", WriteWavFile(folder, {0.0f}, 48000),
       Outcome::Failure("cannot create the file", folder,
                        std::make_error_code(std::errc::is_a_directory))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.outcome.ok);
    EXPECT_EQ(c.outcome.message, c.expected.message);
    EXPECT_EQ(c.outcome.path, c.expected.path);
    // Comparing error codes checks both the value and its category, so the reason must come from
    // the same error kind.
    EXPECT_EQ(c.outcome.reason, c.expected.reason);
  }
}

}  // namespace
}  // namespace holvinde
