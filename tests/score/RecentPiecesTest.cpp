// The list of File > Open Recent Piece: the latest first, each score once,
// four at most, and only paths its settings lines can hold.
#include <gtest/gtest.h>

#include <map>

#include "core/score/RecentPieces.h"

namespace holvinde {
namespace {

using List = std::vector<std::string>;

// Each case gives the list before, the path opened and the list expected. The table checks that an
// open puts the path first, that a path already listed moves to the front instead of repeating,
// and that a fifth path drops the oldest. Empty paths and paths with a newline are refused. "/"
// plus 192 characters (193 in all) is accepted; "/" plus 193 is refused.
TEST(RecentPieces, OpeningPutsTheScoreFirstOnceAndKeepsFour) {
  const struct {
    List before;
    std::string opened;
    List after;
  } cases[] = {
      {{}, "/a.mxl", {"/a.mxl"}},
      {{"/a.mxl"}, "/b.mxl", {"/b.mxl", "/a.mxl"}},
      {{"/a", "/b", "/c"}, "/c", {"/c", "/a", "/b"}},
      {{"/a", "/b", "/c", "/d"}, "/e", {"/e", "/a", "/b", "/c"}},
      {{"/a", "/b", "/c", "/d"}, "/d", {"/d", "/a", "/b", "/c"}},
      {{"/a"}, "", {"/a"}},
      {{"/a"}, "/x\ny", {"/a"}},
      {{"/a"}, "/" + std::string(192, 'p'), {"/" + std::string(192, 'p'), "/a"}},
      {{"/a"}, "/" + std::string(193, 'p'), {"/a"}},
  };
  for (const auto& c : cases) {
    // The cases share one assertion, so the opened path is attached to any failure to show which
    // row broke.
    SCOPED_TRACE(c.opened);
    EXPECT_EQ(AddRecentPiece(c.before, c.opened), c.after);
  }
}

TEST(RecentPieces, RemovingDropsThePathOnly) {
  EXPECT_EQ(RemoveRecentPiece({"/a", "/b", "/c"}, "/b"), (List{"/a", "/c"}));
  // A path that is not listed leaves the list as it was.
  EXPECT_EQ(RemoveRecentPiece({"/a"}, "/z"), (List{"/a"}));
}

TEST(RecentPieces, SettingsPlacesRoundTripAndBadValuesAreSkipped) {
  EXPECT_EQ(RecentPieceKey(0), "Piece1");
  EXPECT_EQ(RecentPieceKey(3), "Piece4");
  // Values are padded with empty strings to four, so each of Piece1 to Piece4 gets a value.
  EXPECT_EQ(RecentPieceValues({"/a", "/b"}), (List{"/a", "/b", "", ""}));
  // Piece2 is empty and Piece3 repeats Piece1, so reading gives only "/a" and "/d". Piece5 lies
  // past the fourth place and is never read.
  std::map<std::string, std::string> file = {
      {"Piece1", "/a"}, {"Piece2", ""}, {"Piece3", "/a"}, {"Piece4", "/d"}, {"Piece5", "/e"}};
  const auto valueOf = [&file](const std::string& key) {
    const auto it = file.find(key);
    return it == file.end() ? std::string() : it->second;
  };
  EXPECT_EQ(ReadRecentPieces(valueOf), (List{"/a", "/d"}));
  file.clear();
  const List values = RecentPieceValues({"/w", "/x", "/y", "/z"});
  // Stores the padded values under their keys as the settings would, then checks that reading
  // gives back the same four paths in order.
  for (std::size_t i = 0; i < values.size(); ++i) file[RecentPieceKey(i)] = values[i];
  EXPECT_EQ(ReadRecentPieces(valueOf), (List{"/w", "/x", "/y", "/z"}));
}

TEST(RecentPieces, CaptionNumbersThePlaceAndKeepsAmpersands) {
  EXPECT_EQ(RecentPieceCaption(0, "/m/minuet.mxl"), "&1 /m/minuet.mxl");
  // A single & in a caption marks the shortcut letter, so an ampersand in the path is doubled to
  // show as itself.
  EXPECT_EQ(RecentPieceCaption(3, "/Bach & Sons.xml"), "&4 /Bach && Sons.xml");
}

}  // namespace
}  // namespace holvinde
