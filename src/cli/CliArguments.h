#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holvinde::cli {

// Parses a note as a letter name ("F#", "Gb", "c"; the German "H" for B) or
// a number 0-11, counted from the lowest note of the recorder type (F on alto
// and bass, C on soprano).
std::optional<int> ParseNote(std::string_view text, int recorderType);

// The note names ParseNote takes, from the type's lowest note, for messages:
// "F, F#, Gb, G, ..., Bb, B or H, C, ..., E".
std::string AcceptedNoteNames(int recorderType);

// The line for a note ParseNote refused: the names it takes, or 0-11. Every
// command words a bad note with it.
std::string BadNoteMessage(std::string_view text, int recorderType);

// What an output file holds, by --format or else by its name's extension.
enum class OutputFormat { Text, Rtf, Pdf, Svg };
// .rtf, .pdf and .svg (any case) name their formats; everything else is text.
OutputFormat FormatFromPath(std::string_view path);

// Parses an octave 1-3 and returns it as 0-2.
std::optional<int> ParseOctave(std::string_view text);

// The line for an octave ParseOctave refused.
std::string BadOctaveMessage(std::string_view text);

}  // namespace holvinde::cli
