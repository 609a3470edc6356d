/*
 * Keeps the recent-pieces list as plain values: each function takes the list, latest first, and
 * returns a new one, and RecentPieceValues spreads it over the fixed settings places.
 */
#include "core/score/RecentPieces.h"

#include <algorithm>

namespace holvinde {

namespace {

// The longest settings line that is read back, and its "PieceN=" part.
constexpr std::size_t kSettingsLineLimit = 200;
// "PieceN=" is seven bytes for the single-digit places Piece1 to Piece4, which leaves 193 bytes
// for a path.
constexpr std::size_t kKeyPartLength = 7;

}  // namespace

std::string RecentPieceKey(std::size_t index) {
  return "Piece" + std::to_string(index + 1);
}

bool IsKeepableRecentPiece(std::string_view path) {
  if (path.empty() || path.size() > kSettingsLineLimit - kKeyPartLength) return false;
  // Bytes are compared as unsigned, so UTF-8 bytes of 0x80 and above pass; only bytes below 0x20
  // and DEL are refused.
  return std::none_of(path.begin(), path.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

std::vector<std::string> AddRecentPiece(std::vector<std::string> pieces, const std::string& path) {
  if (!IsKeepableRecentPiece(path)) return pieces;
  // Removing before inserting moves a path that is already listed to the front instead of listing
  // it twice.
  pieces = RemoveRecentPiece(std::move(pieces), path);
  pieces.insert(pieces.begin(), path);
  if (pieces.size() > kRecentPieceCount) pieces.resize(kRecentPieceCount);
  return pieces;
}

std::vector<std::string> RemoveRecentPiece(std::vector<std::string> pieces,
                                           const std::string& path) {
  pieces.erase(std::remove(pieces.begin(), pieces.end(), path), pieces.end());
  return pieces;
}

std::vector<std::string> RecentPieceValues(const std::vector<std::string>& pieces) {
  std::vector<std::string> values(kRecentPieceCount);
  for (std::size_t i = 0; i < pieces.size() && i < kRecentPieceCount; ++i) values[i] = pieces[i];
  return values;
}

std::string RecentPieceCaption(std::size_t index, std::string_view path) {
  std::string caption = "&" + std::to_string(index + 1) + " ";
  for (char c : path) {
    if (c == '&') caption += '&';
    caption += c;
  }
  return caption;
}

}  // namespace holvinde
