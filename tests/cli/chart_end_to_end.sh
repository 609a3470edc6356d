#!/usr/bin/env bash
# Runs holvinde-cli chart and --help as a user runs them, and reads the
# charts back with poppler's tools (skipped with a message when missing).
set -u
cli=$1
. "$(dirname "$0")/end_to_end_prologue.sh"
unset DISPLAY WAYLAND_DISPLAY

# Every command has a help page that names its usage and exit statuses.
"$cli" --help >help.txt || fail "--help exit $?"
for command in $(sed -n '/^commands:/,/^$/p' help.txt | awk 'NR > 1 && /^  [a-z]/ { print $1 }'); do
  "$cli" "$command" --help >page.txt || fail "$command --help exit $?"
  grep -q "^usage: holvinde-cli $command" page.txt || fail "$command --help has no usage"
  grep -q "^exit status:" page.txt || fail "$command --help has no exit statuses"
done
grep -q '^  chart ' help.txt || fail "chart is not in the command list"
"$cli" >/dev/null 2>&1
[ $? -eq 2 ] || fail "no command does not exit with 2"

"$cli" chart --scope all all.pdf >/dev/null || fail "chart --scope all exit $?"
"$cli" chart --scope overview --paper letter overview.pdf >/dev/null || fail "overview exit $?"
"$cli" chart --octave 2 --colors gray-red octave.svg >/dev/null || fail "svg exit $?"
"$cli" chart --format svg chart.out >/dev/null || fail "--format svg exit $?"
[ "$(head -c 5 all.pdf)" = '%PDF-' ] || fail "all.pdf is no PDF"
grep -q '<svg' octave.svg || fail "octave.svg is no SVG"
grep -q '<svg' chart.out || fail "--format svg wrote no SVG"

"$cli" chart notes.txt >/dev/null 2>err.txt
[ $? -eq 2 ] || fail "a chart to .txt does not exit with 2"
[ ! -e notes.txt ] || fail "a refused chart left a file"
"$cli" chart nowhere/x.pdf >/dev/null 2>&1
[ $? -eq 1 ] || fail "an unwritable chart does not exit with 1"

# A chart is saved as a report is: into every hard link of the file, through
# a symbolic link to the real file and through a FIFO, keeping the file's
# mode; a chart that cannot be written whole leaves the old file as it was.
echo old >linked.pdf
ln linked.pdf second.pdf
chmod 640 linked.pdf
"$cli" chart linked.pdf >/dev/null || fail "chart over a hard link exit $?"
[ "$(head -c 5 second.pdf)" = '%PDF-' ] || fail "the other hard link kept the old content"
[ "$(stat -c %a linked.pdf)" = 640 ] || fail "the chart changed the mode to $(stat -c %a linked.pdf)"
echo old >real.svg
ln -s real.svg link.svg
"$cli" chart link.svg >/dev/null || fail "chart through a symbolic link exit $?"
[ -L link.svg ] || fail "the symbolic link was replaced"
grep -q '<svg' real.svg || fail "the file behind the symbolic link has no chart"
mkfifo chart.fifo
timeout 20 cat chart.fifo >from-fifo.pdf &
reader=$!
timeout 20 "$cli" chart --format pdf chart.fifo >/dev/null || fail "chart into a FIFO exit $?"
# A writer that replaced the FIFO never opened it: end the waiting reader.
[ -p chart.fifo ] || { fail "the FIFO was replaced"; kill $reader 2>/dev/null; }
wait $reader
[ "$(head -c 5 from-fifo.pdf)" = '%PDF-' ] || fail "no PDF came through the FIFO"
echo old >kept.pdf
(
  trap '' XFSZ
  ulimit -f 8
  "$cli" chart --scope all kept.pdf >/dev/null 2>&1
)
[ $? -eq 1 ] || fail "a chart that does not fit (8 KiB limit) does not exit with 1"
[ "$(cat kept.pdf)" = old ] || fail "a failed chart changed the old file"
[ -z "$(find . -name '.hvd-*')" ] || fail "a failed chart left its temporary file"

"$cli" report --note Q x.txt >/dev/null 2>err.txt
grep -q 'accepted: F, F#, Gb' err.txt || fail "a bad note does not list the names: $(cat err.txt)"
"$cli" report - >out.txt || fail "report - exit $?"
grep -q '^Report for Current Note' out.txt || fail "report - wrote no report to stdout"

# A file's O records: its staff picture, read from the file's folder, or
# its staff text in the staff's place.
mkdir -p files/pics
printf 'CStaffs\r\nO1 ,Sounding an octave higher\r\nO2pics/red.bmp,Picture gone\r\nNfn1\r\nF00dc-c-c-c-c-c-c-c-c-c-o-00\r\n' >files/staffs.txt
# A red pixel as a 24-bit BMP.
printf 'BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x04\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\x00' >files/pics/red.bmp
"$cli" chart --file files/staffs.txt --octave 2 staff2.svg >/dev/null || fail "staff chart exit $?"
grep -q '<image' staff2.svg || fail "the custom staff picture is not in the chart"
grep -q 'Picture gone' staff2.svg && fail "the staff text shows beside its picture"
"$cli" chart --file files/staffs.txt --scope all staffs.pdf >/dev/null || fail "staffs.pdf exit $?"
rm files/pics/red.bmp
"$cli" chart --file files/staffs.txt --octave 2 gone.svg >/dev/null || fail "gone.svg exit $?"
grep -q '<image' gone.svg && fail "a missing staff picture is drawn"
grep -q 'Picture gone' gone.svg || fail "a missing staff picture does not give way to its text"

if ! command -v pdftotext >/dev/null || ! command -v pdfinfo >/dev/null; then
  echo "SKIP: poppler-utils not installed; the PDFs were not read back"
  exit $((failures > 0))
fi
# Each octave from a page of its own, its pictures large: three pages or more.
all_pages=$(pdfinfo all.pdf | awk '/^Pages:/ { print $2 }')
[ "$all_pages" -ge 3 ] || fail "all.pdf has $all_pages pages, fewer than the 3 octaves"
pdfinfo all.pdf | grep -q 'Page size:.*(A4)' || fail "all.pdf is not A4"
pdfinfo overview.pdf | grep -q 'Page size:.*(letter)' || fail "overview.pdf is not Letter"
[ "$(pdfinfo overview.pdf | awk '/^Pages:/ { print $2 }')" = 1 ] || fail "overview not on one page"
pdftotext -layout all.pdf all.txt
for name in F F#/Gb G G#/Ab A A#/Bb B C C#/Db D D#/Eb E; do
  [ "$(grep -o -- "$name" all.txt | wc -l)" -ge 3 ] || fail "$name is not on every octave page"
done
for text in "Alto recorder in F" "BuiltIn Fingerings" "closed" "trill finger" \
    "Page $all_pages of $all_pages" \
    "note obtained with trill fingers UP"; do
  [ "$(grep -c -- "$text" all.txt)" -ge 1 ] || fail "all.pdf lacks '$text'"
done
[ "$(grep -c 'trill finger ' all.txt)" -ge 3 ] || fail "the key is not on every page"
pdftotext staffs.pdf staffs.txt
grep -q 'Sounding an octave' staffs.txt || fail "staffs.pdf lacks the custom staff text"

# Each text is read as the window reads it: valid UTF-8 as UTF-8, anything
# else (here Windows-1252) byte by byte as Windows-1252.
printf 'C\xc9tude\r\nNfn1\r\nF00dmcaf\xe9 au lait \x80 5\r\n' >cp1252.txt
printf 'Nfn1\r\nF00dmna\xc3\xafve caf\xc3\xa9\r\n' >utf8.txt
"$cli" chart --file cp1252.txt cp1252.pdf >/dev/null || fail "chart of a Windows-1252 file exit $?"
"$cli" chart --file utf8.txt utf8.pdf >/dev/null || fail "chart of a UTF-8 file exit $?"
pdftotext cp1252.pdf cp1252-text.txt
pdftotext utf8.pdf utf8-text.txt
grep -q 'café au lait € 5' cp1252-text.txt || fail "cp1252.pdf lacks 'café au lait € 5'"
grep -q 'Étude' cp1252-text.txt || fail "cp1252.pdf lacks its caption 'Étude'"
grep -q 'naïve café' utf8-text.txt || fail "utf8.pdf lacks 'naïve café'"
pdffonts all.pdf | awk 'NR > 2 && $(NF-4) != "yes" { bad = 1 } END { exit bad }' ||
  fail "a font of all.pdf is not embedded"
exit $((failures > 0))
