#!/usr/bin/env bash
# What README.md (and README.ja.md, when there) says holds for the built programs: every
# example command runs, the install strips, the options said to apply to every picture do, and
# the help texts name the file kinds the README names.
# Usage: readme_claims_test.sh BUILD_BIN SOURCE_DIR
set -uo pipefail
bin=$1
source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "$*"; status=1; }

# The examples, run from a folder laid out as the repository: build/bin a program folder as a
# fresh build makes it, tests/ the repository's.
home="$tmp/work/build/bin"
mkdir -p "$home"
cp "$source"/resources/maps/* "$source"/resources/help/* "$source"/resources/settings/* "$home/"
rm -f "$home"/*.geojson
ln -s "$bin/tiruma2" "$home/tiruma2"
ln -s "$bin/zuconv" "$home/zuconv"
ln -s "$source/tests" "$tmp/work/tests"
for readme in "$source/README.md" "$source/README.ja.md"; do
  [ -e "$readme" ] || continue
  examples=$(awk '
    /^    build\/bin\/(tiruma2|zuconv) / { cmd = $0; taking = 1 }
    taking && cmd != $0 { cmd = cmd " " $0 }
    taking && !/\\$/ { gsub(/\\ +/, "", cmd); sub(/^ +/, "", cmd); print cmd; taking = 0; cmd = "" }
  ' "$readme")
  [ -n "$examples" ] || fail "$readme: no example commands found"
  while IFS= read -r example; do
    (cd "$tmp/work" && TIRUMA2_HOME="$home" bash -c "$example" >/dev/null 2>"$tmp/err") ||
      fail "$(basename "$readme"): this example fails: $example
$(head -5 "$tmp/err")"
  done <<<"$examples"
  grep -Eq '^    cmake --install build .*--strip' "$readme" || fail "$(basename "$readme"): the install does not strip"
done

# "--no-text, --monochrome and --background apply to every picture --render writes" (PNG,
# PDF, SVG, HTML, WMF).
data="$home/人口2020.DAT"
TIRUMA2_HOME="$home" "$bin/tiruma2" --render "$data" -o "$tmp/background.wmf" 2>/dev/null || fail "no metafile drawn"
for ext in png pdf svg html wmf; do
  for option in --no-text --monochrome "--background $tmp/background.wmf"; do
    TIRUMA2_HOME="$home" "$bin/tiruma2" --render "$data" -o "$tmp/picture.$ext" $option 2>/dev/null ||
      fail "--render to .$ext refuses $option"
  done
done

# The window opens a metafile given on the command line; its usage line says so. The table
# readers take UTF-16 as well; the help page says so.
"$bin/tiruma2" --help | sed -n 2,3p | grep -qi '\.wmf' || fail "the usage line of tiruma2 --help does not name .wmf"
grep -q 'UTF-16' "$source/resources/help/tiruma2.HLP" || fail "the help page does not name UTF-16 tables"
exit $status
