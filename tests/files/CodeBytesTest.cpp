#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/CodeBytes.h"

namespace holvinde {
namespace {

// What the copy must give: each byte lowered on its own, commas left out.
std::string LoweredWithoutCommasOneByOne(const std::string& bytes) {
  std::string out;
  for (char c : bytes)
    if (c != ',') out += c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
  return out;
}

// Runs the copy from an allocation of exactly the input's size into one of
// exactly the room it asks for (size + 8), so that the sanitizer build
// reports a read or write past either.
std::string Copied(const std::string& bytes) {
  const std::unique_ptr<char[]> from(new char[bytes.size()]);
  bytes.copy(from.get(), bytes.size());
  const std::unique_ptr<char[]> to(new char[bytes.size() + 8]);
  const std::size_t kept = LowerWithoutCommas(from.get(), bytes.size(), to.get());
  return std::string(to.get(), kept);
}

struct CodeCase {
  const char* name;
  std::string bytes;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << c.name;
}

class CodeBytesCases : public testing::TestWithParam<CodeCase> {};

TEST_P(CodeBytesCases, LowersAndDropsCommasLikeOneByteAtATime) {
  const std::string& bytes = GetParam().bytes;
  EXPECT_EQ(Copied(bytes), LoweredWithoutCommasOneByOne(bytes));
  // Every prefix, so each byte is once in a whole word and once among the
  // last bytes taken one by one.
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_EQ(Copied(bytes.substr(0, size)), LoweredWithoutCommasOneByOne(bytes.substr(0, size)))
        << "first " << size << " bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeBytesCases,
    testing::Values(CodeCase{"Empty", ""}, CodeCase{"FullCode", "DC-C-C-C-C-C-C-C-C-C-O-00"},
                    CodeCase{"Grouped", "do-,5-,p-c-s-,c1p-o1,c-o2c-00"},
                    CodeCase{"CommaAtEveryWordByte", ",a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,"},
                    CodeCase{"OnlyCommas", std::string(40, ',')},
                    CodeCase{"CommaFirstAndLastOfWords", ",bcdefg,,jklmno,"},
                    CodeCase{"LettersAroundTheRange", "@AZ[`az{@ZA[`za{"},
                    CodeCase{"HighBytesStay", "\xC1\xDA\x80\xFF\xE1\xFA\xAC\xC1,\xCC\x8A\xDB\xC0"},
                    CodeCase{"NulAndControls", std::string("A\0B,\x01\x1F\x7F,Z", 10)}),
    [](const testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

// Every byte value at every place of three words and a half, next to commas.
TEST(CodeBytes, EveryByteValueInEveryPlace) {
  std::mt19937 random(8);
  for (int value = 0; value < 256; ++value) {
    for (std::size_t at = 0; at < 28; ++at) {
      std::string bytes(28, 'Q');
      for (char& c : bytes)
        if (random() % 3 == 0) c = ',';
      bytes[at] = static_cast<char>(value);
      ASSERT_EQ(Copied(bytes), LoweredWithoutCommasOneByOne(bytes))
          << "byte " << value << " at " << at;
    }
  }
}

// What a fingering code's copy must be, byte by byte: the first ";bmp=" in
// any case starts the suffix; the code before it lowered without commas,
// the suffix lowered with its commas.
struct ExpectedCode {
  std::string proper;
  std::string whole;
};

ExpectedCode LowerFingeringCodeOneByOne(const std::string& code) {
  std::size_t suffixAt = code.size();
  for (std::size_t at = 0; at + 5 <= code.size(); ++at) {
    std::string five;
    for (std::size_t i = at; i < at + 5; ++i)
      five += code[i] >= 'A' && code[i] <= 'Z' ? static_cast<char>(code[i] + ('a' - 'A')) : code[i];
    if (five == ";bmp=") {
      suffixAt = at;
      break;
    }
  }
  ExpectedCode expected;
  expected.proper = LoweredWithoutCommasOneByOne(code.substr(0, suffixAt));
  expected.whole = expected.proper;
  for (std::size_t at = suffixAt; at < code.size(); ++at)
    expected.whole +=
        code[at] >= 'A' && code[at] <= 'Z' ? static_cast<char>(code[at] + ('a' - 'A')) : code[at];
  return expected;
}

using CodeCopy = std::function<LoweredCode(std::string_view, char*)>;

// Runs a code copy from an allocation of exactly the code's size into one
// of exactly the room it may use, so that the sanitizer build reports a
// read or write past either; gives the code proper and the whole copy.
ExpectedCode CopiedCode(const CodeCopy& copy, const std::string& code) {
  const std::unique_ptr<char[]> from(new char[code.size()]);
  code.copy(from.get(), code.size());
  const std::unique_ptr<char[]> to(new char[code.size() + kLoweredCodeSlack]);
  const LoweredCode lowered = copy(std::string_view(from.get(), code.size()), to.get());
  EXPECT_LE(lowered.properSize, lowered.size);
  EXPECT_LE(lowered.size, code.size());
  return {std::string(to.get(), lowered.properSize), std::string(to.get(), lowered.size)};
}

// Each way of copying a code, with the longest code it takes.
struct CodePath {
  const char* name;
  CodeCopy copy;
  std::size_t limit;
};

std::vector<CodePath> CodePaths() {
  std::vector<CodePath> paths = {{"Dispatch", LowerFingeringCode, 400},
                                 {"ByWords", LowerFingeringCodeByWords, 400}};
#if defined(__SSE2__)
  paths.push_back({"Vectors", LowerShortFingeringCode, code_bytes::kVectorCodeLimit - 1});
#endif
  return paths;
}

void ExpectCopiedLikeOneByOne(const std::string& code) {
  const ExpectedCode expected = LowerFingeringCodeOneByOne(code);
  for (const CodePath& path : CodePaths()) {
    if (code.size() > path.limit) continue;
    const ExpectedCode copied = CopiedCode(path.copy, code);
    EXPECT_EQ(copied.proper, expected.proper) << path.name << " on \"" << code << '"';
    EXPECT_EQ(copied.whole, expected.whole) << path.name << " on \"" << code << '"';
  }
}

const std::string kFullCode = "dc-c-c-c-c-c-c-c-c-c-o-00";

class FingeringCodeCases : public testing::TestWithParam<CodeCase> {};

TEST_P(FingeringCodeCases, CopiedLikeOneByteAtATime) {
  ExpectCopiedLikeOneByOne(GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FingeringCodeCases,
    testing::Values(CodeCase{"Empty", ""}, CodeCase{"OneByte", "D"}, CodeCase{"TwoBytes", "D,"},
                    CodeCase{"ThreeBytes", "dRx"}, CodeCase{"FourBytes", "dR1,"},
                    CodeCase{"EightBytes", "d=Fn1,10"}, CodeCase{"FifteenBytes", "dc-c-c-c-,c-c-C"},
                    CodeCase{"Reference", "dR1,10"}, CodeCase{"Full", kFullCode},
                    CodeCase{"Grouped", "DO-,5-,P-C-S-,C1P-O1,C-O2C-00"},
                    CodeCase{"Suffix", kFullCode + ";BMP=Pics/A,B.bmp"},
                    CodeCase{"SuffixOnly", ";bMp=,x,"}, CodeCase{"SuffixAtEnd", "d,r110;bmp="},
                    CodeCase{"SuffixCutShort", "dr1,10;bmp"}, CodeCase{"SemicolonAtEnd", "dr1,10;"},
                    CodeCase{"SecondSemicolonStartsIt", "dr1;,0;;Bmp=a,b;bmp=c,d"},
                    CodeCase{"NearMisses", "d;bm;p=;bmq=,;bnp=,:bmp=,;BMP-,;bmp"},
                    CodeCase{"OnlyCommas", std::string(63, ',')},
                    CodeCase{"CommasThenSuffix", std::string(40, ',') + ";bmp=,,"},
                    CodeCase{"Chunk16", "DC-C-C-C,C-C-C-C"},
                    CodeCase{"Chunk17", "DC-C-C-C,C-C-C-C,"},
                    CodeCase{"Chunk32", std::string(31, 'A') + ","},
                    CodeCase{"SuffixAcrossChunks",
                             std::string(13, ',') + ";BMP=" + std::string(20, 'Z')},
                    CodeCase{"SemicolonLastOfChunk", std::string(15, 'c') + ";bmp=x"},
                    CodeCase{"Longest Vector", std::string(58, 'C') + ";bmp="},
                    CodeCase{"FirstByWords", std::string(59, 'C') + ";bmp=,"},
                    CodeCase{"LongPicture", kFullCode + ";bmp=" + std::string(170, 'P')},
                    CodeCase{"LongCommas", std::string(150, ',') + "DR110;" + std::string(40, ',')},
                    CodeCase{"HighBytes", "\xC1,\xDA;\xFF\x80;BMP=\xE1,\xFA"},
                    CodeCase{"Nul", std::string("d\0,r;\0bmp=;bmp=\0,", 17)}),
    [](const testing::TestParamInfo<CodeCase>& info) {
      std::string name = info.param.name;
      std::erase(name, ' ');
      return name;
    });

// Random codes of every size up to 200 and some beyond, from bytes that
// make commas, suffixes and near suffixes likely, against the byte by byte
// copy, on every path.
TEST(FingeringCodeCopy, RandomCodesLikeOneByteAtATime) {
  const std::string alphabet = std::string(",,,;;;bmp=BMP=cCoO5-+\x80\xFF\xC3 ") + '\0';
  std::mt19937 random(21);
  for (int round = 0; round < 3000; ++round) {
    const std::size_t size = round < 300 ? static_cast<std::size_t>(round % 100) : random() % 230;
    std::string code;
    for (std::size_t i = 0; i < size; ++i) {
      if (random() % 12 == 0)
        code += random() % 2 ? ";bmp=" : ";BmP=";
      else
        code += alphabet[random() % alphabet.size()];
    }
    ExpectCopiedLikeOneByOne(code);
  }
}

TEST(FingeringCodeCopy, FindsTheFirstSuffixInAnyCase) {
  EXPECT_EQ(FindPictureSuffix(""), std::string_view::npos);
  EXPECT_EQ(FindPictureSuffix("dr110"), std::string_view::npos);
  EXPECT_EQ(FindPictureSuffix("dr110;bmp"), std::string_view::npos);
  EXPECT_EQ(FindPictureSuffix("dr110;bmp="), 5u);
  EXPECT_EQ(FindPictureSuffix(";;BmP=x;bmp="), 1u);
  EXPECT_TRUE(EqualsIgnoringCase("IsHaDe", "ishade"));
  EXPECT_FALSE(EqualsIgnoringCase("ishad", "ishade"));
  EXPECT_FALSE(EqualsIgnoringCase("ishadf", "ishade"));
  EXPECT_FALSE(EqualsIgnoringCase("i\xD3hade", "ishade"));
}

}  // namespace
}  // namespace holvinde
