#!/usr/bin/env bash
# The Japanese documentation says what the English says: README.ja.md has the sections, the
# pictures and the same commands, in the same order, as README.md (comments after " # " are
# translated, so they are left out), and each Japanese manual page the options and examples of
# its English page.
# Usage: translations_agree_test.sh SOURCE_DIR
set -uo pipefail
source=$1
status=0
# agree CHECK ENGLISH JAPANESE WHAT: the check's lines of the two files are the same.
agree() {
  local differs
  differs=$(diff <($1 "$2") <($1 "$3"))
  if [ -n "$differs" ]; then
    echo "$4 differ in their $1 (< English, > Japanese):"
    echo "$differs"
    status=1
  fi
}

# The indented lines, without trailing comments; the headings' count; the pictures.
commands() { grep -E '^    ' "$1" | sed -E 's/ +# .*$//; s/[[:space:]]+$//'; }
pictures() { grep -o 'docs/pictures/[^)]*' "$1"; }
for check in commands pictures; do
  agree $check "$source/README.md" "$source/README.ja.md" "README.ja.md and README.md"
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
    agree $check "$english" "$japanese" "man/ja/$page.1.in and man/$page.1.in"
  done
done
exit $status
