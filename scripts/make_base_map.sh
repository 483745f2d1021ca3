#!/usr/bin/env bash
# Regenerates the shipped base map 全国２.IDT from the boundary file in resources/maps, and the
# sample data 人口2020.DAT on it from the 2020 census table. Usage:
#   scripts/make_base_map.sh [ZUCONV] [POPULATION.TSV]
# ZUCONV defaults to build/bin/zuconv; the table to ../shared/data/population-2020.tsv beside
# the repository when it is there (the data file is then rewritten), else only the map is made.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
zuconv=${1:-$here/build/bin/zuconv}
table=${2:-$here/../shared/data/population-2020.tsv}
maps=$here/resources/maps
map=$maps/全国２.IDT

# The import options, one per line, are shared with the test that checks the committed map:
# Hokkaido to Kyushu and the Tokara islands fill the canvas below the title; all of Okinawa sits
# in one box at the upper left at 1.2 times the main map's scale (line 1 says so: keep it true
# when the box changes, the import's summary gives the scale), the Amami islands (with
# Okinawa's Iotorishima among them) in a small box at the lower left and Ogasawara with the Iwo
# islands at the lower right; each box is sized to its islands' shape, so it hugs them.
mapfile -t options <"$here/scripts/base_map.args"
"$zuconv" --import "$maps/japan-prefectures.geojson" -o "$map" "${options[@]}"

if [ ! -f "$table" ]; then
  echo "make_base_map: no population table at $table; the data file is left as it is" >&2
  exit 0
fi
# The table may come as UTF-8 or as Shift-JIS, with LF or CR LF.
if iconv -f UTF-8 -t UTF-8 "$table" >/dev/null 2>&1; then
  rows=$(tr -d '\r' <"$table")
else
  rows=$(iconv -f CP932 -t UTF-8 "$table" | tr -d '\r')
fi
# Data rows follow the map's areas by position, so the names must agree line for line.
names=$(printf '%s\n' "$rows" | tail -n +2 | cut -f2)
areas=$(LC_ALL=C sed -n '2,/^@STARTOFPOINTS/p' "$map" | iconv -f CP932 -t UTF-8 | tr -d '\r' |
  grep -v '^@' | sed 's/ *=.*//')
if [ "$names" != "$areas" ]; then
  echo "make_base_map: the table's names do not match the map's areas" >&2
  diff <(printf '%s\n' "$names") <(printf '%s\n' "$areas") >&2 || true
  exit 1
fi
{
  printf '%s\r\n' "全国２.IDT" "都道府県別人口（2020年国勢調査）"
  printf '%s\n' "$rows" | tail -n +2 | cut -f3 | sed 's/$/\r/'
} | iconv -f UTF-8 -t CP932 >"$maps/人口2020.DAT.tmp"
mv "$maps/人口2020.DAT.tmp" "$maps/人口2020.DAT"
echo "make_base_map: wrote $map and $maps/人口2020.DAT"
