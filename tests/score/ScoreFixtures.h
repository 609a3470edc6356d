#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holvinde::test {

// Small MusicXML documents for the score tests, written by hand.

// A <note> of the pitch, "F#4" style ("Bb4", "C5"), with `extra` inside the
// note after its pitch (ties, notations) and `before` ahead of the pitch
// (<grace/>, <chord/>, <cue/>).
inline std::string Note(std::string_view name, std::string_view extra = {},
                        std::string_view before = {}) {
  std::string step(1, name[0]);
  int alter = 0;
  std::size_t at = 1;
  for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at)
    alter += name[at] == '#' ? 1 : -1;
  std::string xml = "<note>" + std::string(before) + "<pitch><step>" + step + "</step>";
  if (alter != 0) xml += "<alter>" + std::to_string(alter) + "</alter>";
  xml += "<octave>" + std::string(name.substr(at)) + "</octave></pitch>";
  xml += "<duration>1</duration>" + std::string(extra) + "</note>";
  return xml;
}

inline std::string Rest() {
  return "<note><rest/><duration>1</duration></note>";
}

inline std::string Measure(int number, std::string_view content) {
  return "<measure number=\"" + std::to_string(number) + "\">" + std::string(content) +
         "</measure>";
}

inline std::string Key(int fifths) {
  return "<attributes><key><fifths>" + std::to_string(fifths) + "</fifths></key></attributes>";
}

struct PartXml {
  std::string id;
  std::string name;
  std::string sound;  // instrument-sound, may be empty
  std::string measures;
};

inline std::string PartwiseScore(const std::vector<PartXml>& parts, std::string_view header = {}) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
      "\"http://www.musicxml.org/dtds/partwise.dtd\">\n"
      "<score-partwise version=\"4.0\">" +
      std::string(header) + "<part-list>";
  for (const PartXml& part : parts) {
    xml += "<score-part id=\"" + part.id + "\"><part-name>" + part.name + "</part-name>";
    if (!part.sound.empty())
      xml += "<score-instrument id=\"" + part.id + "-I1\"><instrument-name>" + part.name +
             "</instrument-name><instrument-sound>" + part.sound +
             "</instrument-sound></score-instrument>";
    xml += "</score-part>";
  }
  xml += "</part-list>";
  for (const PartXml& part : parts)
    xml += "<part id=\"" + part.id + "\">" + part.measures + "</part>";
  return xml + "</score-partwise>\n";
}

// One part of the name holding the measures.
inline std::string OnePart(std::string_view measures, std::string_view name = "Recorder",
                           std::string_view sound = {}) {
  return PartwiseScore({{"P1", std::string(name), std::string(sound), std::string(measures)}});
}

}  // namespace holvinde::test
