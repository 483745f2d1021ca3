#!/usr/bin/env bash
# Paired whole-process runs behind the table of bench/README.md: each row runs its command A and
# its command B in turn, A B A B ..., RUNS times each (after one warm-up run of each), and prints
# the medians of wall time and peak memory (/usr/bin/time) and the median of the ratios A/B taken
# pair by pair, with the machine's load average before and after the row.
#   bench/paired_peer_runs.sh BUILD WORK [RUNS]
# BUILD is a build folder (its bench/ and bin/ are used); WORK a scratch folder for the inputs
# and outputs (about 400 MB). The peers are optional; a row whose peer is missing is skipped:
#   GIS_CONVERTER   the GIS library's converter (default: ogr2ogr on PATH, Debian's gdal-bin)
#   GIS_RASTERIZER  the GIS library's rasterizer (default: gdal_rasterize on PATH, gdal-bin)
#   MAP_TOOL        the command of the map-processing command-line tool from npm, installed
#                   outside the repository (npm install in a folder of its own)
set -euo pipefail
if [ $# -lt 2 ]; then
  sed -n '2,14p' "$0" >&2
  exit 2
fi
build=$(cd "$1" && pwd) work=$2 runs=${3:-7}
mkdir -p "$work"
work=$(cd "$work" && pwd)
tiruma2=$build/bin/tiruma2 zuconv=$build/bin/zuconv
converter=${GIS_CONVERTER:-$(command -v ogr2ogr || true)}
rasterizer=${GIS_RASTERIZER:-$(command -v gdal_rasterize || true)}
maptool=${MAP_TOOL:-}
export QT_QPA_PLATFORM=offscreen TIRUMA2_HOME=$work/maps

# The inputs: the program folder of the generated maps, the grid's boundary file, the municipal
# layer, and both again with the code property called "id".
[ -f "$work/maps/gen.DAT" ] || "$build/bench/realistic_map_bench" --write-data-folder "$work/maps" >/dev/null
[ -f "$work/grid.geojson" ] || "$build/bench/convert_bench" --write-boundary-file "$work/grid.geojson"
[ -f "$work/layer.geojson" ] || "$build/bench/municipal_import_bench" --write-layer "$work/layer.geojson" >/dev/null
[ -f "$work/layer_id.geojson" ] || sed 's/"N03_007"/"id"/g' "$work/layer.geojson" >"$work/layer_id.geojson"

load() { cut -d' ' -f1-3 /proc/loadavg; }

# One run of a command (a single string, split as the shell splits words): "wall_ms peak_kb".
one_run() {
  local t
  t=$(mktemp)
  local start end
  start=$(date +%s%N)
  # shellcheck disable=SC2086
  /usr/bin/time -f '%M' -o "$t" $1 >/dev/null 2>&1 || echo "  (exit status $? from: $1)" >&2
  end=$(date +%s%N)
  echo "$(((end - start) / 1000000)) $(cat "$t")"
  rm -f "$t"
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit; m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.3g", m }'; }

# row NAME 'COMMAND A' 'COMMAND B'
row() {
  local name=$1 a=$2 b=$3 before i ra rb
  local wa=() wb=() ma=() mb=() ratio=() mratio=()
  before=$(load)
  one_run "$a" >/dev/null
  one_run "$b" >/dev/null
  for ((i = 0; i < runs; ++i)); do
    read -r ta pa < <(one_run "$a")
    read -r tb pb < <(one_run "$b")
    wa+=("$ta") wb+=("$tb") ma+=("$pa") mb+=("$pb")
    ratio+=("$(awk -v x="$ta" -v y="$tb" 'BEGIN { printf "%.4f", (y > 0 ? x / y : 0) }')")
    mratio+=("$(awk -v x="$pa" -v y="$pb" 'BEGIN { printf "%.4f", (y > 0 ? x / y : 0) }')")
  done
  ra=$(printf '%s\n' "${ratio[@]}" | median)
  rb=$(printf '%s\n' "${mratio[@]}" | median)
  printf '%s\n  A: %s\n  B: %s\n  wall A %s ms, B %s ms, A/B %s; peak A %s MB, B %s MB, A/B %s (%d pairs; load %s -> %s)\n' \
    "$name" "$a" "$b" "$(printf '%s\n' "${wa[@]}" | median)" "$(printf '%s\n' "${wb[@]}" | median)" "$ra" \
    "$(printf '%s\n' "${ma[@]}" | awk '{ print $1 / 1024 }' | median)" \
    "$(printf '%s\n' "${mb[@]}" | awk '{ print $1 / 1024 }' | median)" "$rb" "$runs" "$before" "$(load)"
}

m=$work/maps o=$work/out
mkdir -p "$o"
row "large choropleth: --render PDF against its SVG" \
  "$tiruma2 --render $m/gen.DAT -o $o/gen.pdf" "$tiruma2 --render $m/gen.DAT -o $o/gen.svg"
row "large choropleth: --print against --render PDF" \
  "$tiruma2 --print $m/gen.DAT -o $o/print.pdf" "$tiruma2 --render $m/gen.DAT -o $o/gen.pdf"
row "one-area map: --render PNG against --version" \
  "$tiruma2 --render $m/one.IDT -o $o/one.png" "$tiruma2 --version"
row "municipal layer: --import with the code property called id against another name" \
  "$zuconv --import $work/layer_id.geojson -o $o/id.IDT --name-field N03_003+N03_004 --code-field id" \
  "$zuconv --import $work/layer.geojson -o $o/code.IDT --name-field N03_003+N03_004 --code-field N03_007"
if [ -n "$maptool" ]; then
  row "grid: --import keeping every point against the map tool writing a Shapefile" \
    "$zuconv --import $work/grid.geojson -o $o/grid0.IDT --code-field code --tolerance 0 --resolution 30000,30000" \
    "$maptool -i $work/grid.geojson -o $o/maptool.shp"
fi
if [ -n "$converter" ]; then
  row "grid: --import against the GIS library's converter to a Shapefile (peak memory)" \
    "$zuconv --import $work/grid.geojson -o $o/grid.IDT --code-field code" \
    "$converter -overwrite $o/grid_converter.shp $work/grid.geojson"
  row "municipal layer: --import against the GIS library's converter to a Shapefile (peak memory)" \
    "$zuconv --import $work/layer.geojson -o $o/code.IDT --name-field N03_003+N03_004 --code-field N03_007" \
    "$converter -overwrite $o/converter.shp $work/layer.geojson"
fi
if [ -n "$rasterizer" ]; then
  row "grid: --render PNG of the imported grid against the GIS library's rasterizer at 1280 x 800" \
    "$tiruma2 --render $m/large.DAT -o $o/large.png" \
    "$rasterizer -q -burn 0 -ts 1280 800 -ot Byte $work/grid.geojson $o/rasterized.tif"
fi
