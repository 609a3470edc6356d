#!/usr/bin/env bash
# Runs holvinde-cli piece as a user runs it on a small score: the list as
# text, the chart read back with pdftotext (every note and trill of the
# piece on it), and the scores and parts it refuses, each with one line.
set -u
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/end_to_end_prologue.sh"
unset DISPLAY WAYLAND_DISPLAY

note() {  # note STEP ALTER OCTAVE [NOTATIONS]
  local alter=""
  [ "$2" != 0 ] && alter="<alter>$2</alter>"
  echo "<note><pitch><step>$1</step>$alter<octave>$3</octave></pitch><duration>1</duration>${4:-}</note>"
}
trill='<notations><ornaments><trill-mark/></ornaments></notations>'
flat_trill='<notations><ornaments><trill-mark/><accidental-mark>flat</accidental-mark></ornaments></notations>'
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 4.0 Partwise//EN" "http://www.musicxml.org/dtds/partwise.dtd">'
  echo '<score-partwise version="4.0"><work><work-title>Minuet in G</work-title></work>'
  echo '<identification><creator type="composer">Anon.</creator></identification><part-list>'
  echo '<score-part id="P1"><part-name>Piano</part-name></score-part>'
  echo '<score-part id="P2"><part-name>Treble Recorder</part-name></score-part>'
  echo '<score-part id="P3"><part-name>Tacet</part-name></score-part></part-list>'
  echo '<part id="P1"><measure number="1">'"$(note C 0 4)"'</measure></part>'
  echo '<part id="P2"><measure number="1"><attributes><key><fifths>1</fifths></key></attributes>'
  note G 0 4; note A 0 4 "$flat_trill"; note B 0 4; note C 0 5
  echo '</measure><measure number="2">'
  note D 0 5; note E 0 5 "$trill"; note F 1 5; note G 0 5; note D 0 4
  echo '</measure></part>'
  echo '<part id="P3"><measure number="1"><note><rest/><duration>4</duration></note></measure></part>'
  echo '</score-partwise>'
} >minuet.musicxml

"$cli" piece --list minuet.musicxml - >list.txt 2>err.txt || fail "piece --list exit $?: $(cat err.txt)"
[ -s err.txt ] && fail "piece --list wrote to stderr: $(cat err.txt)"
for line in "Title: Minuet in G" "Composer: Anon." "  2. Treble Recorder (alto recorder): 9 notes - shown" \
  "Instrument: Alto recorder in F" "Outside the alto's range: 1 note" \
  "Sizes whose range holds the whole part: tenor, bass"; do
  grep -qxF "$line" list.txt || fail "the list lacks '$line': $(cat list.txt)"
done
grep -q '^  D4 *outside the alto.s range' list.txt || fail "D4 is not flagged out of range"
grep -q '^  F#5 *F#/Gb, octave 2 ' list.txt || fail "F#5 is not on the list"
grep -q '^  A4-Bb4 (bar 1): ' list.txt || fail "the flat trill is not on the list"
grep -q '^  E5-F#5 (bar 2): ' list.txt || fail "the trill in G is not on the list"

# The same list into a file, and the chart of a soprano's view of the part.
"$cli" piece --list minuet.musicxml list2.txt >out.txt || fail "piece --list FILE exit $?"
cmp -s list.txt list2.txt || fail "the list file differs from standard output"
"$cli" piece --part "treble recorder" minuet.musicxml minuet.pdf >out.txt 2>err.txt ||
  fail "piece chart exit $?: $(cat err.txt)"
grep -q "^Chart written to minuet.pdf" out.txt || fail "piece chart said: $(cat out.txt)"
if command -v pdftotext >/dev/null; then
  pdftotext minuet.pdf text.txt
  for text in "Minuet in G - Anon." "Alto recorder in F" "Notes of Treble Recorder in pitch order" \
    "Trills" G4 A4 B4 C5 D5 E5 F#5 G5 A4-Bb4 E5-F#5; do
    grep -qF -- "$text" text.txt || fail "the chart lacks '$text'"
  done
  grep -q "D4" text.txt && fail "the chart shows D4, which the alto cannot play"
  # A piece as MuseScore exports it (seven notes with their standard
  # fingerings, a trill) is a handout of one page, on A4 and on Letter, with
  # every note and the trill on it.
  gavotte="$here/../score/musescore/gavotte-musescore.musicxml"
  for paper in a4 letter; do
    "$cli" piece --no-alternates --paper "$paper" "$gavotte" "gavotte-$paper.pdf" >out.txt 2>err.txt ||
      fail "gavotte chart on $paper exit $?: $(cat err.txt)"
    grep -qxF "Chart written to gavotte-$paper.pdf (1 page)" out.txt ||
      fail "gavotte chart on $paper said: $(cat out.txt)"
    pages=$(pdfinfo "gavotte-$paper.pdf" | sed -n 's/^Pages: *//p')
    [ "$pages" = 1 ] || fail "gavotte-$paper.pdf has $pages pages"
    pdftotext "gavotte-$paper.pdf" gavotte.txt
    for text in "Little Gavotte - H. Testwright" "Notes of Alto Recorder in pitch order" "Trills" \
      E5-F#5 "Page 1 of 1"; do
      grep -qF -- "$text" gavotte.txt || fail "gavotte-$paper.pdf lacks '$text'"
    done
    # Each note's heading starts a line: its written name, then its name on
    # the chart on the same line or the next.
    for name in A4 B4 C#5 D5 E5 F#5 G5; do
      grep -qE -- "^$name( |\$)" gavotte.txt || fail "gavotte-$paper.pdf lacks the note $name"
    done
  done
else
  echo "pdftotext missing: the chart's text is not checked"
fi
"$cli" piece --format svg minuet.musicxml minuet.out >/dev/null || fail "piece --format svg exit $?"
grep -q '<svg' minuet.out || fail "--format svg wrote no SVG"

# Refusals: each one line on stderr, exit status 2, nothing written.
echo "F4 G4 A4" >notes.txt
printf '<score-timewise><part-list/></score-timewise>' >timewise.xml
printf '<html><body/></html>' >page.xml
expect_refused() {  # expect_refused MESSAGE ARGS...
  local message=$1
  shift
  rm -f out.pdf
  "$cli" piece "$@" >out.txt 2>err.txt
  local status=$?
  [ $status -eq 2 ] || fail "piece $*: exit $status, not 2"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "piece $*: not one line: $(cat err.txt)"
  grep -qF -- "$message" err.txt || fail "piece $*: said $(cat err.txt)"
  [ -e out.pdf ] && fail "piece $*: wrote out.pdf"
  [ -s out.txt ] && fail "piece $*: printed $(cat out.txt)"
}
expect_refused "holvinde-cli piece: notes.txt: not a MusicXML score: not well-formed XML" notes.txt out.pdf
expect_refused "holvinde-cli piece: timewise.xml: a timewise MusicXML score" timewise.xml out.pdf
expect_refused "holvinde-cli piece: page.xml: not a MusicXML score (its document is <html>)" page.xml out.pdf
expect_refused "holvinde-cli piece: missing.xml: cannot open the score - No such file or directory" \
  missing.xml out.pdf
expect_refused "holvinde-cli piece: minuet.musicxml: the part 'Tacet' has no notes to play" \
  --part 3 minuet.musicxml out.pdf
expect_refused "holvinde-cli piece: minuet.musicxml: no part 'Flute' (the parts: 1 Piano, 2 Treble Recorder, 3 Tacet)" \
  --part Flute minuet.musicxml out.pdf
expect_refused "holvinde-cli piece: minuet.musicxml: no note of the part 'Piano' lies in the sopranino's range" \
  --part 1 --instrument sopranino minuet.musicxml out.pdf
expect_refused "charts are files, not standard output" minuet.musicxml -
expect_refused "cannot tell the format of 'out.txt'" minuet.musicxml out.txt

# An OUT that cannot be written: exit 1 with the reason.
"$cli" piece minuet.musicxml nowhere/out.pdf >out.txt 2>err.txt
[ $? -eq 1 ] || fail "a chart into a missing folder: exit not 1"
grep -q "^holvinde-cli piece: nowhere/out.pdf: " err.txt || fail "unwritable chart said: $(cat err.txt)"
"$cli" piece --list minuet.musicxml nowhere/list.txt >out.txt 2>err.txt
[ $? -eq 1 ] || fail "a list into a missing folder: exit not 1"
grep -q "^holvinde-cli piece: nowhere/list.txt: Cannot write list file - No such file or directory" err.txt ||
  fail "unwritable list said: $(cat err.txt)"

[ "$failures" -eq 0 ] && echo "piece: all checks passed"
exit $((failures > 0))
