#pragma once

#include <string>

namespace holvinde::bench {

// A partwise MusicXML score of `parts` parts (the first an alto recorder's)
// and `bars` bars of eight eighths in G major, with a chord in the lower
// parts, a tie and a trill every fourth bar.
inline std::string GeneratedScore(int bars, int parts) {
  static const char* kSteps = "CDEFGAB";
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<score-partwise version=\"4.0\">"
      "<work><work-title>Generated</work-title></work><part-list>";
  for (int p = 1; p <= parts; ++p)
    xml += "<score-part id=\"P" + std::to_string(p) + "\"><part-name>" +
           (p == 1 ? std::string("Alto Recorder") : "Part " + std::to_string(p)) +
           "</part-name></score-part>";
  xml += "</part-list>";
  for (int p = 1; p <= parts; ++p) {
    xml += "<part id=\"P" + std::to_string(p) + "\">";
    for (int bar = 1; bar <= bars; ++bar) {
      xml += "<measure number=\"" + std::to_string(bar) + "\">";
      if (bar == 1)
        xml += "<attributes><divisions>2</divisions><key><fifths>1</fifths></key></attributes>";
      for (int n = 0; n < 8; ++n) {
        const int index = (bar * 3 + n * 5 + p) % 14;
        const char* notations = "";
        if (n == 7 && bar % 4 == 0)
          notations = "<notations><ornaments><trill-mark/></ornaments></notations>";
        xml += std::string("<note>") + (n == 3 && p > 2 ? "<chord/>" : "") + "<pitch><step>" +
               kSteps[index % 7] + "</step>" + (index % 7 == 3 ? "<alter>1</alter>" : "") +
               "<octave>" + std::to_string(5 + index / 7) +
               "</octave></pitch><duration>1</duration>" + (n == 5 ? "<tie type=\"start\"/>" : "") +
               "<voice>1</voice><type>eighth</type>" + notations + "</note>";
      }
      xml += "</measure>";
    }
    xml += "</part>";
  }
  return xml + "</score-partwise>\n";
}

}  // namespace holvinde::bench
