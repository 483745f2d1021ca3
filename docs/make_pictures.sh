#!/usr/bin/env bash
# Makes each picture the README shows from the command the README gives beneath it, in a
# program folder as a fresh build makes it (the shipped base map, sample data and settings
# file, untouched by the user), and writes them into OUTDIR under the pictures' own names.
# Usage: make_pictures.sh TIRUMA2 SOURCE_DIR OUTDIR
set -euo pipefail
tiruma2=$1
source=$2
out=$3
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cp "$source"/resources/maps/* "$source"/resources/help/* "$source"/resources/settings/* "$home/"
rm -f "$home"/*.geojson

# Lines "![...](docs/pictures/NAME.png)", each followed (after its prose) by an indented block
# whose first line runs build/bin/tiruma2: NAME, then the command with its continuations joined.
commands=$(awk '
  match($0, /\]\(docs\/pictures\/[^)]*\)/) { name = substr($0, RSTART + 16, RLENGTH - 17); next }
  name != "" && /^    build\/bin\/tiruma2 / { cmd = $0; taking = 1 }
  taking && cmd != $0 { cmd = cmd " " $0 }
  taking && !/\\$/ { gsub(/\\ +/, "", cmd); sub(/^ +/, "", cmd); print name "\t" cmd; name = ""; taking = 0; cmd = "" }
' "$source/README.md")
[ -n "$commands" ] || { echo "make_pictures: no picture with its command in README.md" >&2; exit 1; }
while IFS=$'\t' read -r name command; do
  # The program and the files of its folder as the build puts them there; the output is the
  # picture's own name.
  command=${command/#build\/bin\/tiruma2 /\"\$TIRUMA2\" }
  command=${command//build\/bin\//\"\$HOME_DIR\"/}
  command=$(sed -E 's/ -o [^ ]+/ -o "$OUT"/' <<<"$command")
  TIRUMA2="$tiruma2" HOME_DIR="$home" OUT="$out/$name" TIRUMA2_HOME="$home" bash -c "$command"
  echo "$name"
done <<<"$commands"
