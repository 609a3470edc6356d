#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holvinde::testing {

// One paragraph of an RTF document as a reader lays it out.
struct RtfParagraph {
  std::string text;         // UTF-8
  bool keepNext = false;    // \keepn was in force at its \par
  bool picture = false;     // holds a \pict group
  bool pageBefore = false;  // a \page came before it
};

// A small RTF reader for tests: groups, the destinations a report uses
// (font table, header, pictures) skipped, \par, \pard, \keepn, \page,
// \uN with its fallback skipped (surrogate pairs joined), \'hh as
// Windows-1252 and the escaped \ { }. Text after the last \par is dropped.
std::vector<RtfParagraph> DecodeRtf(std::string_view rtf);

// The decoded paragraphs' texts joined with "\n".
std::string RtfPlainText(std::string_view rtf);

}  // namespace holvinde::testing
