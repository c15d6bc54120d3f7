#!/usr/bin/env bash
# Records John 3 of the sample edition with a speech synthesiser: each verse
# is spoken by espeak-ng, the clips are joined by sox into one mono Ogg Vorbis
# file, and a timing file gets one label per verse, with times counted in
# samples of the joined audio so that they are exact.
#
# Writes samples/assets/JHN-003.ogg and samples/assets/JHN-003-timing.txt
# (gzip-compressed, as the edition's data are), and the same recording as
# JHN-003.mp3 for e-books, whose readers play MP3 but not Ogg. Needs
# espeak-ng, sox with its MP3 format and python3 (scripts/install-deps.sh
# installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

assets=samples/assets
rate=11025
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The verse texts of John 3, one a line as "number<TAB>text": footnotes,
# cross-references and word attributes dropped, other markers removed.
zcat "$assets/JHN.usfm" | python3 -c '
import re, sys
text = sys.stdin.read()
chapter = re.search(r"\\c 3\b(.*?)(?=\\c \d|\Z)", text, re.S).group(1)
chapter = re.sub(r"\\(f|x|fe)\s.*?\\\1\*", "", chapter, flags=re.S)
chapter = re.sub(r"\|[^\\]*?(\\w\*)", r"\1", chapter)
for number, verse in re.findall(r"\\v (\d+)\s(.*?)(?=\\v \d|\Z)", chapter, re.S):
    verse = re.sub(r"\\[a-z0-9]+\*?", " ", verse)
    print(number + "\t" + " ".join(verse.split()))
' > "$work/verses.txt"

clips=()
: > "$work/timing.txt"
start_samples=0
while IFS=$'\t' read -r number verse; do
  clip="$work/$(printf '%03d' "$number").wav"
  espeak-ng -v en-us -s 190 -w "$work/raw.wav" -- "$verse"
  sox "$work/raw.wav" -r "$rate" -c 1 "$clip"
  samples=$(soxi -s "$clip")
  end_samples=$((start_samples + samples))
  awk -v s="$start_samples" -v e="$end_samples" -v r="$rate" -v l="$number" \
    'BEGIN { printf "%.6f\t%.6f\t%s\n", s / r, e / r, l }' >> "$work/timing.txt"
  start_samples=$end_samples
  clips+=("$clip")
done < "$work/verses.txt"

sox "${clips[@]}" -r "$rate" -c 1 -C -1 "$assets/JHN-003.ogg"
# MP3 at twice the rate: MPEG-2 audio, which every player knows (11 kHz would
# need the rarer MPEG-2.5); the timings in seconds hold at any rate.
sox "${clips[@]}" -r $((rate * 2)) -c 1 -C 24 "$assets/JHN-003.mp3"
gzip -9 -n -c "$work/timing.txt" > "$assets/JHN-003-timing.txt"
echo "Wrote $assets/JHN-003.ogg ($(soxi -d "$assets/JHN-003.ogg")), $assets/JHN-003.mp3 and $assets/JHN-003-timing.txt"
