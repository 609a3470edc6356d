#!/usr/bin/env bash
# Renders every kind of chart (octave, all, overview, a piece's notes; PDF
# and SVG; each colour scheme; alto, soprano and bass; a file with twenty
# long alternates on one note, a long caption, labels and O records) and
# reads the pages back with poppler's pdftotext: every text of the set
# stands on the chart exactly once, nothing stands on the key or the footer,
# no page is empty and texts are large enough to read from a music stand.
# Skipped with a message when poppler-utils are missing.
set -u
cli=$1
. "$(dirname "$0")/end_to_end_prologue.sh"
unset DISPLAY WAYLAND_DISPLAY

if ! command -v pdftotext >/dev/null; then
  echo "SKIP: poppler-utils not installed; the charts were not read back"
  exit 0
fi

# A file whose every text carries a marker of its own ("m0100x" for slot
# 100): twenty long alternates on F, two on G with a label between them,
# and a message; a caption of two lines; O records.
{
  printf 'CA very long caption for the recorder consort of the music school spring concert\r\n'
  printf 'Ra\r\n'
  printf 'O1 ,Treble clef for the alto\r\n'
  printf 'Nfn1\r\n'
  for position in $(seq 0 20); do
    printf 'F%02ddc-c-c-c-c-c-c-c-c-c-o-00\r\n' "$position"
    printf 'Im01%02dx this alternate fingering has a long text about its tuning, its tone, the ' "$position"
    printf 'breath it wants and the trills it serves, so that it needs several lines\r\n'
  done
  printf 'Ngn1\r\n'
  printf 'F00dc-c-c-c-c-c-c-c-o-o-o-00\r\nIm0300x the standard G\r\n'
  printf 'F01dlm0301x label between the fingerings\r\n'
  printf 'F02dc-c-c-c-c-c-c-c-c-o-o-00\r\nIm0302x an alternate G after the label\r\n'
  printf 'F03dmm0303x a message about G\r\n'
} >many.txt

# Words that the key and the footer hold; anything else below the key's top
# is drawn over them.
key_words=' 0 1 2 3 4 5 6 7 closed open partly covered trill finger thumb half knee on bell end '
key_words+='^ / v note obtained with fingers UP DOWN S standard fingering 1, 2 ... alternates Page of '

# Reads a chart's pages with pdftotext -bbox and checks each page: a title,
# a note below the header, nothing but the key's and the footer's words
# from the key's top down, marker words of at least 8 points.
check_pages() {
  local pdf=$1
  pdftotext -bbox "$pdf" "$pdf.html" || { fail "$pdf: pdftotext failed"; return; }
  awk -v name="$pdf" -v keywords="$key_words" '
    function report(message) { print "FAIL: " name " page " page ": " message; bad = 1 }
    function finish() {
      if (page == 0) return
      if (keytop == 0) { report("no key"); return }
      if (notes == 0) report("no note on the page")
      for (i = 1; i <= n; i++) {
        if (ymax[i] > keytop + 0.5 && index(keywords, " " word[i] " ") == 0 && word[i] !~ /^[0-9]+$/)
          report("\"" word[i] "\" stands on the key or the footer")
      }
    }
    /<page / { finish(); page++; n = 0; keytop = 0; notes = 0 }
    /<word / {
      match($0, /yMin="[0-9.]+"/); y0 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, /yMax="[0-9.]+"/); y1 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      w = $0; sub(/.*">/, "", w); sub(/<\/word>.*/, "", w)
      gsub(/&amp;/, "\\&", w); gsub(/&lt;/, "<", w); gsub(/&gt;/, ">", w)
      n++; word[n] = w; ymin[n] = y0; ymax[n] = y1
      # The key starts 8 points above its first symbol text, the lowest
      # "closed" of the page (texts above may say "closed" too).
      if (w == "closed" && y0 - 8 > keytop) keytop = y0 - 8
      if (y0 > 90 && w !~ /^(Octave|Overview:|Chosen|\(continued\))$/) notes++
      # DejaVu Sans is 1.164 of its size from top to bottom: 8 points at least.
      if (w ~ /^m[0-9]+x$/ && y1 - y0 < 8 * 1.16 - 0.05) report("\"" w "\" is smaller than 8 points")
    }
    END { finish(); exit bad }
  ' "$pdf.html" || failures=$((failures + 1))
}

# Each marker of the file exactly once in the chart's text.
check_markers_once() {
  local pdf=$1
  shift
  pdftotext "$pdf" "$pdf.txt"
  for marker in "$@"; do
    count=$(grep -o -- "$marker" "$pdf.txt" | wc -l)
    [ "$count" = 1 ] || fail "$pdf: '$marker' stands $count times"
  done
}

run_chart() {
  "$cli" chart "$@" >/dev/null 2>err.txt || fail "chart $* exit $?: $(cat err.txt)"
}

# The built-in chart of each recorder type, all octaves, A4 and Letter.
for type in alto soprano bass; do
  run_chart --type "$type" --scope all "all-$type.pdf"
  check_pages "all-$type.pdf"
  run_chart --type "$type" --scope all --paper letter "letter-$type.pdf"
  check_pages "letter-$type.pdf"
done
pdftotext all-bass.pdf all-bass.txt
grep -q 'bell end closed' all-bass.txt || fail "the bass key does not speak of the bell end"
grep -q 'knee on bell' all-bass.txt && fail "the bass key speaks of the knee"
pdftotext all-alto.pdf all-alto.txt
grep -q 'knee on bell' all-alto.txt || fail "the alto key lost 'knee on bell'"

# Every colour scheme, PDF and SVG; the overview; a piece's notes; numbered
# holes.
for colors in window cyan-red cyan-maroon gray-red gray-maroon black-white; do
  run_chart --colors "$colors" "octave-$colors.pdf"
  check_pages "octave-$colors.pdf"
  run_chart --colors "$colors" "octave-$colors.svg"
  size=$(stat -c %s "octave-$colors.svg")
  [ "$size" -lt 300000 ] || fail "octave-$colors.svg is $size bytes"
  grep -q '<clipPath' "octave-$colors.svg" || fail "octave-$colors.svg has no clip paths"
  grep -q '<use ' "octave-$colors.svg" || fail "octave-$colors.svg shares no shapes"
  if [ "$colors" = black-white ]; then
    grep -q '<pattern id="hatch"' "octave-$colors.svg" || fail "the Black&White SVG has no hatch"
    grep -qi 'fill="#\(ff\|80\)00\|fill="#00' "octave-$colors.svg" &&
      grep -o 'fill="#[0-9a-f]*"' "octave-$colors.svg" | sort -u |
      grep -v '#000000\|#ffffff\|#808080\|#fff"' && fail "the Black&White SVG has colours"
  else
    grep -q '<pattern' "octave-$colors.svg" && fail "octave-$colors.svg has a hatch"
  fi
  if command -v xmllint >/dev/null; then
    xmllint --noout "octave-$colors.svg" || fail "octave-$colors.svg does not parse"
  fi
done
run_chart --scope overview overview.pdf
check_pages overview.pdf
run_chart --scope overview overview.svg
run_chart --notes "F4 G4 A4 Bb4 C5" notes.pdf
check_pages notes.pdf
run_chart --notes "F4 G4 A4 Bb4 C5" --no-text notes-only.pdf
pdftotext -layout notes-only.pdf notes.txt
for name in 'A#/Bb' 'Chosen notes'; do
  grep -q -- "$name" notes.txt || fail "notes.pdf lacks '$name'"
done
grep -q 'C#/Db' notes.txt && fail "notes.pdf shows a note not asked for"
# A short chart fills its (first) page: the lowest text above the key (the
# labels under the pictures, the texts below them) stands in the lowest
# third of the room between the page's title and the key.
check_filled() {
  local pdf=$1
  pdftotext -bbox "$pdf" "$pdf.html" || { fail "$pdf: pdftotext failed"; return; }
  awk -v name="$pdf" '
    /<page / { page++ }
    /<word / {
      match($0, /yMin="[0-9.]+"/); y0 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, /yMax="[0-9.]+"/); y1 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      w = $0; sub(/.*">/, "", w); sub(/<\/word>.*/, "", w)
      n++; pg[n] = page; word[n] = w; ymin[n] = y0; ymax[n] = y1
      if (w == "closed" && y0 - 8 > keytop[page]) keytop[page] = y0 - 8
      if (w ~ /^(Octave|Chosen)$/ && (top[page] == 0 || y1 < top[page])) top[page] = y1
    }
    END {
      for (i = 1; i <= n; i++)
        if (ymax[i] < keytop[pg[i]] && ymax[i] > lowest[pg[i]]) lowest[pg[i]] = ymax[i]
      for (p = 1; p <= 1; p++) {
        if (keytop[p] == 0 || top[p] == 0) { print "FAIL: " name " page " p ": no key or title"; bad = 1; continue }
        if (lowest[p] < top[p] + 0.7 * (keytop[p] - top[p])) {
          printf "FAIL: %s page %d: the lowest text at %.0f, the key at %.0f\n", name, p, lowest[p], keytop[p]
          bad = 1
        }
      }
      exit bad
    }
  ' "$pdf.html" || failures=$((failures + 1))
}
# With their alternates F, G and A stop growing before they reach the key:
# G's two pictures fill its cell across (a larger pair would go to two rows
# and over the page). Their labels "S" and "1" stand under the pictures'
# middles, at least 0.45 of a third of the page's width apart.
check_filled_across() {
  local pdf=$1
  pdftotext -bbox "$pdf" "$pdf.html" || { fail "$pdf: pdftotext failed"; return; }
  awk -v name="$pdf" '
    /<page / { page++; match($0, /width="[0-9.]+"/); width = substr($0, RSTART + 7, RLENGTH - 8) + 0 }
    page == 1 && /<word / {
      match($0, /xMin="[0-9.]+"/); x0 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, /xMax="[0-9.]+"/); x1 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      match($0, /yMin="[0-9.]+"/); y0 = substr($0, RSTART + 6, RLENGTH - 7) + 0
      w = $0; sub(/.*">/, "", w); sub(/<\/word>.*/, "", w)
      if (w == "closed" && y0 - 8 > keytop) keytop = y0 - 8
      n++; word[n] = w; mid[n] = (x0 + x1) / 2; top[n] = y0
    }
    END {
      for (i = 1; i <= n; i++)
        for (j = 1; j <= n; j++)
          if (word[i] == "S" && word[j] == "1" && top[i] < keytop && top[i] == top[j] &&
              mid[j] > mid[i] && mid[j] - mid[i] > best)
            best = mid[j] - mid[i]
      wanted = 0.45 * (width - 72) / 3
      if (best < wanted) {
        printf "FAIL: %s: the pictures of a cell %.0f apart, not %.0f\n", name, best, wanted
        exit 1
      }
    }
  ' "$pdf.html" || failures=$((failures + 1))
}
run_chart --notes "F4 G4 A4" short-notes.pdf
check_pages short-notes.pdf
check_filled_across short-notes.pdf
run_chart --notes "F4 G4 A4" --no-alternates --paper letter short-standard.pdf
check_pages short-standard.pdf
check_filled short-standard.pdf
# An octave's standard fingerings: one page of A4 (Letter, 50 points shorter,
# puts the last row on a second), all twelve notes on the chart.
for paper in a4:1 letter:2; do
  pages_wanted=${paper#*:}
  paper=${paper%:*}
  run_chart --no-alternates --octave 1 --paper "$paper" "short-octave-$paper.pdf"
  check_pages "short-octave-$paper.pdf"
  check_filled "short-octave-$paper.pdf"
  pages=$(pdfinfo "short-octave-$paper.pdf" | sed -n 's/^Pages: *//p')
  [ "$pages" = "$pages_wanted" ] || fail "short-octave-$paper.pdf has $pages pages"
  pdftotext -layout "short-octave-$paper.pdf" short-octave.txt
  for name in F F#/Gb G G#/Ab A A#/Bb B C C#/Db D D#/Eb E; do
    grep -qE -- "(^| )$name( |$)" short-octave.txt || fail "short-octave-$paper.pdf lacks $name"
  done
done
run_chart --notes "Bb/1 C/2" --hole-numbers holes.pdf
check_pages holes.pdf
"$cli" chart --notes "F4 X9" bad.pdf >/dev/null 2>err.txt
[ $? -eq 2 ] || fail "bad --notes do not exit with 2"
grep -q "bad note 'X9'" err.txt || fail "bad --notes are not named: $(cat err.txt)"
"$cli" chart --notes "F3" low.pdf >/dev/null 2>err.txt
[ $? -eq 2 ] || fail "a note below the alto does not exit with 2"

# The file: twenty alternates with long texts on one note, a label, a
# message, a long caption and a custom staff text, each once. (A text too
# long for a page cannot come from a file, whose captions are at most 80
# characters; the chart writer's tests give one.)
markers=(m0302x m0303x)
for position in $(seq 0 20); do markers+=("$(printf 'm01%02dx' "$position")"); done
for paper in a4 letter; do
  for format in pdf svg; do run_chart --file many.txt --paper "$paper" "many-$paper.$format"; done
  check_pages "many-$paper.pdf"
  check_markers_once "many-$paper.pdf" "${markers[@]}" m0300x m0301x
  pdftotext "many-$paper.pdf" - | tr '\n' ' ' | tr -s ' ' >many-flat.txt
  grep -q 'A very long caption for the recorder consort of the music school spring concert' \
    many-flat.txt || fail "many-$paper.pdf lacks its caption whole"
  grep -q 'Treble clef for the alto' many-flat.txt || fail "many-$paper.pdf lacks its staff text"
  grep -q 'F (continued)' many-flat.txt || fail "many-$paper.pdf has no continued heading"
  grep -q 'm0301x label' "many-$paper.pdf.txt" || fail "the label is not on many-$paper.pdf"
done

exit $((failures > 0))
