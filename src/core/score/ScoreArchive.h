#pragma once

#include <string>
#include <string_view>

namespace holvinde {

// True when the bytes start as a zip archive does ("PK\3\4", or "PK\5\6"
// for an empty one).
bool LooksLikeZip(std::string_view bytes);

// Unpacks the score of a compressed MusicXML archive (.mxl): the first
// rootfile that META-INF/container.xml names. The container may unpack to
// at most `containerLimit` bytes, the score to at most `scoreLimit` (the
// sizes the archive claims are not trusted: reading stops at the bound); a
// score that is itself an archive is refused. Gives an empty string and the
// score in `score`, or the message of why not.
std::string UnpackScoreArchive(std::string_view archive, std::size_t containerLimit,
                               std::size_t scoreLimit, int maxDepth, std::string& score);

}  // namespace holvinde
