#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holvinde::cli {

// Parses a recorder type name: "alto", "soprano" or "bass".
std::optional<int> ParseRecorderType(std::string_view name);

// Parses an enharmonic mode name: "full", "normal", "flat" or "sharp".
std::optional<int> ParseEnharmonicMode(std::string_view name);

// Parses a note as a letter name ("F#", "Gb", "c") or a number 0-11, counted
// from the lowest note of the recorder type (F on alto and bass, C on soprano).
std::optional<int> ParseNote(std::string_view text, int recorderType);

// Parses an octave 1-3 and returns it as 0-2.
std::optional<int> ParseOctave(std::string_view text);

}  // namespace holvinde::cli
