#!/usr/bin/env bash
# Every picture in docs/pictures is one the README shows with its command, and is exactly what
# that command draws today (docs/make_pictures.sh, as `cmake --build build --target
# doc_pictures` runs it).
# Usage: pictures_match_test.sh TIRUMA2 SOURCE_DIR
set -uo pipefail
tiruma2=$1
source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
made=$(bash "$source/docs/make_pictures.sh" "$tiruma2" "$source" "$tmp/made") || { echo "a picture's command fails"; exit 1; }
status=0
for name in $made; do
  cmp -s "$tmp/made/$name" "$source/docs/pictures/$name" ||
    { echo "docs/pictures/$name is not what its command draws (cmake --build build --target doc_pictures)"; status=1; }
done
for picture in "$source"/docs/pictures/*.png; do
  grep -qxF "$(basename "$picture")" <<<"$made" || { echo "$picture is shown with no command in README.md"; status=1; }
done
exit $status
