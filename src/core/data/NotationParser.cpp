/*
 * Turns a fingering typed in the report notation into a FingeringPattern. A NotationReader, made
 * fresh for each call, walks the text with one cursor: blanks, then the thumb and holes 1 to 7 in
 * that order, each with an optional trill mark, then an optional bell 'X' and a direction mark
 * that is skipped. Each place is written into the reading as soon as it is read. The first
 * character that does not fit stops the walk, and the reading comes back with ok false and a
 * reason naming the place.
 */
#include "core/data/NotationParser.h"

#include <array>

namespace holvinde {

namespace {

// Indexed by the hole numbers that the reader walks, the thumb first and the bell last, so a
// message can name the place where reading stopped.
constexpr std::array<const char*, kHoleCount> kPlaceNames = {
    "the thumb", "hole 1", "hole 2", "hole 3", "hole 4", "hole 5", "hole 6", "hole 7", "the bell"};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Printable ASCII is shown in quotes, and every other byte gets a wording instead, so a reason
// never carries a raw control byte or a piece of a multi-byte character.
std::string Quoted(char c) {
  if (c >= 0x20 && c < 0x7f) return std::string("'") + c + "'";
  return "a character that is not plain text";
}

// Reads the text left to right, one place (thumb, hole, bell) after another.
class NotationReader {
 public:
  explicit NotationReader(std::string_view text) : text_(text) {}

  NotationReading Read() {
    SkipBlanks();
    // An empty text, or one made only of blanks, gets its own reason instead of "ends before the
    // thumb".
    if (AtEnd())
      return Fail("no fingering given: type the thumb and holes 1 to 7, e.g. 0 123 4567");
    for (int hole = kThumb; hole <= kHole7; ++hole) {
      SkipBlanks();
      if (AtEnd()) return TooShort(hole);
      // ReadHole has already stored the reason, so the reading is returned as it stands.
      if (!ReadHole(hole)) return reading_;
    }
    SkipBlanks();
    // The bell is read only after hole 7 and only once; a second 'X' reaches the check for
    // leftover text below.
    if (!AtEnd() && (Peek() == 'X' || Peek() == 'x')) {
      reading_.pattern.SetHole(kBell, PatternHole::Closed);
      ++pos_;
      SkipBlanks();
    }
    // A direction mark is consumed but not stored, and it is accepted only after hole 7 or after
    // the bell.
    if (!AtEnd() && (Peek() == '^' || Peek() == 'v')) {
      ++pos_;
      SkipBlanks();
    }
    if (!AtEnd()) {
      return Fail("unexpected " + Quoted(Peek()) +
                  " after hole 7: only 'X' (the bell closed with the knee) may follow");
    }
    reading_.ok = true;
    return reading_;
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) ++pos_;
  }

  // The pattern read so far stays in the reading; only ok and the reason change.
  NotationReading Fail(std::string why) {
    reading_.ok = false;
    reading_.error = std::move(why);
    return reading_;
  }

  NotationReading TooShort(int missingHole) {
    return Fail(std::string("the fingering ends before ") +
                kPlaceNames[static_cast<std::size_t>(missingHole)] +
                ": give the thumb and all seven holes, e.g. 0 123 4567");
  }

  bool ReadHole(int hole) {
    const std::string place = kPlaceNames[static_cast<std::size_t>(hole)];
    // For a hole the closed character is its own digit, so hole 3 closed is '3', because "hole 3"
    // sits at index 3 of kPlaceNames.
    const char closedChar = hole == kThumb ? '0' : static_cast<char>('0' + hole);
    const char c = Peek();
    PatternHole state;
    if (c == '-') {
      state = PatternHole::Open;
    } else if (c == closedChar) {
      state = PatternHole::Closed;
    } else if (c == '/') {
      state = PatternHole::Partial;
    } else if (c == 'n' && pos_ + 1 < text_.size() && text_[pos_ + 1] == 'g') {
      Fail(place + " is written 'ng': the report could not read that hole, so it cannot be found");
      return false;
    } else {
      Fail(place + ": " + Quoted(c) + " is not a state of this hole (write '-' open, '" +
           closedChar + "' closed" + (hole == kThumb ? ", '/' pinched" : ", '/' partly covered") +
           ")");
      return false;
    }
    // Blanks are skipped before looking for '*', so "1 *" also marks hole 1 as trilled.
    ++pos_;
    reading_.pattern.SetHole(hole, state);
    SkipBlanks();
    if (!AtEnd() && Peek() == '*') {
      // The thumb's pinch carries no trill mark in the notation.
      if (state == PatternHole::Open || (hole == kThumb && state == PatternHole::Partial)) {
        Fail(place + ": a trill mark '*' needs a covered hole before it");
        return false;
      }
      reading_.pattern.SetTrill(hole, true);
      ++pos_;
    }
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  NotationReading reading_;
};

}  // namespace

NotationReading ReadFingeringNotation(std::string_view text) {
  return NotationReader(text).Read();
}

}  // namespace holvinde
