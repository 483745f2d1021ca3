#!/usr/bin/env bash
# The Japanese documentation says what the English says: README.ja.md has the sections, the
# pictures and the same commands, in the same order, as README.md (comments after " # " are
# translated, so they are left out), and each Japanese manual page the options and examples of
# its English page.
# Usage: translations_agree_test.sh SOURCE_DIR
set -uo pipefail
source=$1
status=0

# The indented lines, without trailing comments; the headings' count; the pictures.
commands() { grep -E '^    ' "$1" | sed -E 's/ +# .*$//; s/[[:space:]]+$//'; }
pictures() { grep -o 'docs/pictures/[^)]*' "$1"; }
for check in commands pictures; do
  differs=$(diff <($check "$source/README.md") <($check "$source/README.ja.md"))
  if [ -n "$differs" ]; then
    echo "README.ja.md and README.md differ in their $check (< English, > Japanese):"
    echo "$differs"
    status=1
  fi
done
[ "$(grep -c '^## ' "$source/README.md")" = "$(grep -c '^## ' "$source/README.ja.md")" ] ||
  { echo "README.ja.md has not the sections of README.md"; status=1; }

# A page's options (the tags of its entries) and its examples, with roff's escapes undone.
options() { sed 's/\\-/-/g' "$1" | awk '/^\.TP/ { getline; print }' | grep -o -- '--[a-z][a-z-]*' | sort -u; }
examples() { awk '/^\.EX/ { on = 1; next } /^\.EE/ { on = 0 } on' "$1"; }
for page in tiruma2 zuconv; do
  english="$source/packaging/man/$page.1.in"
  japanese="$source/packaging/man/ja/$page.1.in"
  for check in options examples; do
    differs=$(diff <($check "$english") <($check "$japanese"))
    if [ -n "$differs" ]; then
      echo "man/ja/$page.1.in and man/$page.1.in differ in their $check (< English, > Japanese):"
      echo "$differs"
      status=1
    fi
  done
done
exit $status
