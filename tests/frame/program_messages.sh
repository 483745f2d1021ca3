#!/usr/bin/env bash
# The built programs say what is wrong: the file named, a map given for data, a data file in
# UTF-8, a setting that cannot be used. Each case: the exit status and a text of the message.
set -u
tiruma2=${1:?tiruma2} zuconv=${2:?zuconv}
bin=$(dirname "$tiruma2")
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/expect.sh"

expect 1 "ファイル：$work/nonexist.DAT が見つかりません。" "$tiruma2" --render "$work/nonexist.DAT" -o "$work/x.png"
expect 1 "ファイル：$work/nonexist.DAT が見つかりません。" "$tiruma2" --stats "$work/nonexist.DAT"
for mode in --stats --legend-text; do
  expect 1 "全国２.IDT は地図情報ファイル (IDT) で、データファイルではありません。" "$tiruma2" $mode "$bin/全国２.IDT"
done
printf '全国２.IDT\r\n人口（手作り）\r\n1\r\n2\r\n' >"$work/utf8.DAT"
expect 1 "utf8.DAT は UTF-8 で書かれています。データファイルはシフトJISです。" "$tiruma2" --stats "$work/utf8.DAT"
for value in 99 abc -3 1; do
  expect 2 "Division は 2 から 8 までの数です ($value は使えません)" "$tiruma2" --stats "$bin/人口2020.DAT" --set "Division=$value"
done
expect 2 "TitleFont は 書体名,高さ,X,Y の形です" "$tiruma2" --render "$bin/人口2020.DAT" -o "$work/x.png" --set TitleFont=garbage
expect 0 "区分3の区域数" "$tiruma2" --stats "$bin/人口2020.DAT" --set Division=3 --set "TitleFont=ＭＳ 明朝,-20,5,5"
# Standard deviations on the skewed sample: no limit below the smallest value, and the class
# that no prefecture falls into is said.
expect 0 "tiruma2: 区域のない区分があります: 区分1" "$tiruma2" --stats "$bin/人口2020.DAT" --method std-dev
min=$("$tiruma2" --stats "$bin/人口2020.DAT" 2>/dev/null | awk -F'\t' '$1 == "最小値" { print $2 + 0 }')
first=$("$tiruma2" --stats "$bin/人口2020.DAT" --method std-dev 2>/dev/null | awk -F'\t' '$1 == "区分値1" { print $2 + 0 }')
if [ -z "$min" ] || [ "$first" -lt "$min" ]; then
  echo "FAIL: the first standard-deviation limit $first lies below the smallest value $min"; failures=$((failures + 1))
fi
# A fixed print scale that cuts the map off says so; one that fits says nothing.
expect 0 "mm) が印刷できる範囲 (170 × 247 mm) に収まらず、はみ出した部分は印刷されません" \
  "$tiruma2" --print "$bin/人口2020.DAT" -o "$work/big.pdf" --scale 20
if [ ! -s "$work/big.pdf" ]; then echo "FAIL: the cropped map was not printed"; failures=$((failures + 1)); fi
if "$tiruma2" --print "$bin/人口2020.DAT" -o "$work/small.pdf" --scale 3 2>&1 | grep -q "はみ出"; then
  echo "FAIL: a map that fits was said to be cut off"; failures=$((failures + 1))
fi
# Without a display (none set, or one that cannot be reached) the window programs say so.
for p in "$tiruma2" "$zuconv"; do
  name=$(basename "$p")
  expect 1 "$name: 画面に接続できないので窓を開けません。" "$p"
  expect 1 "$name --help にあります" env DISPLAY=:97 "$p" "$bin/全国２.IDT"
done
# With one, the window runs until it is closed.
QT_QPA_PLATFORM=offscreen timeout 2 "$zuconv" >/dev/null 2>&1
if [ $? != 124 ]; then echo "FAIL: zuconv did not keep its window open offscreen"; failures=$((failures + 1)); fi
[ "$failures" = 0 ]
