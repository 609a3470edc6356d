#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace holvinde {

// The scores opened last, the latest first, as File > Open Recent Piece
// offers them and holvinde.ini keeps them: one "PieceN=path" line each
// (Piece1 the latest), an empty value for an unused place.
inline constexpr std::size_t kRecentPieceCount = 4;

// The settings key of place `index` (0 the latest): "Piece1" ... "Piece4".
std::string RecentPieceKey(std::size_t index);

// Whether a path can be kept: not empty, and short enough that its settings
// line is read back whole (a line holds at most 200 bytes) and free of the
// control characters such a line cannot hold.
bool IsKeepableRecentPiece(std::string_view path);

// The list as the settings hold it: the value of each place, in order,
// leaving out empty, unkeepable and repeated paths; at most
// kRecentPieceCount. `valueOf` gives a key's value, or an empty string.
template <typename ValueOf>
std::vector<std::string> ReadRecentPieces(ValueOf&& valueOf) {
  std::vector<std::string> values;
  for (std::size_t i = 0; i < kRecentPieceCount; ++i) values.push_back(valueOf(RecentPieceKey(i)));
  std::vector<std::string> pieces;
  for (std::string& value : values) {
    bool seen = false;
    for (const std::string& piece : pieces) seen = seen || piece == value;
    if (!seen && IsKeepableRecentPiece(value)) pieces.push_back(std::move(value));
  }
  return pieces;
}

// The list after opening `path`: it comes first, an earlier place of it
// goes, and the oldest falls off past kRecentPieceCount. A path that cannot
// be kept leaves the list as it is.
std::vector<std::string> AddRecentPiece(std::vector<std::string> pieces, const std::string& path);

// The list without `path`.
std::vector<std::string> RemoveRecentPiece(std::vector<std::string> pieces,
                                           const std::string& path);

// The value of each place for the settings: kRecentPieceCount values, the
// list's paths then empty ones.
std::vector<std::string> RecentPieceValues(const std::vector<std::string>& pieces);

// The menu caption of place `index`: "&1 /home/me/minuet.mxl", each '&' of
// the path doubled so that it shows as itself.
std::string RecentPieceCaption(std::size_t index, std::string_view path);

}  // namespace holvinde
