#pragma once

#include <string>
#include <string_view>

namespace holvinde {

struct ShownFingering;

// A fingering in words for a screen reader, followed by its text notation:
// "thumb closed, holes 1 to 3 closed, 4 and 5 closed, 6 half covered, 7 open:
// 0 123 45/-". Neighbouring holes of one hand in the same state are read
// together; trill fingers say so; a closed bell and the trill marker ("v" or
// "^", empty for none) are named before the notation. Fields the notation
// does not allow read "not given".
std::string DescribeFingering(std::string_view code, std::string_view marker);

// What a fingering pane shows, in words: the drawn fingering as
// DescribeFingering reads it, then "shade the windway" where the pane marks
// that, then the fingering's info text ("info: ...") where it has one.
std::string DescribePaneFingering(const ShownFingering& shown);

}  // namespace holvinde
