#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/io/Outcome.h"
#include "core/score/Score.h"

namespace holvinde {

// The bounds a score is read within: a file or an unpacked score larger than
// this is refused, and so is XML nested deeper (MusicXML needs about ten
// levels).
inline constexpr std::size_t kScoreMaxBytes = 64u << 20;
inline constexpr std::size_t kScoreContainerMaxBytes = 1u << 20;
inline constexpr int kScoreMaxDepth = 64;

struct ScoreReadResult {
  Outcome outcome;  // on failure one line saying why, the path and any system reason
  Score score;
};

// Reads a MusicXML score: a partwise score as XML (.musicxml, .xml) or a
// compressed MusicXML archive (.mxl, told by its content, not its name),
// whose META-INF/container.xml names the score inside. The XML is read with
// no DTD and no entity but XML's own five: a document that declares an
// entity, refers to an external one or would load anything is refused, so a
// score never makes the program open another file or go on the network.
// Timewise scores, files that are no XML or no MusicXML, archives without a
// container and anything beyond the bounds above are refused with a message.
ScoreReadResult ReadScoreFile(const std::string& path);

// The same on bytes in memory; `path` names them in a failure.
ScoreReadResult ReadScoreBytes(std::string_view bytes, const std::string& path = {});

}  // namespace holvinde
