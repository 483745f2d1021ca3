#!/usr/bin/env bash
# Runs the built programs with no display at all: a window attempt would fail with another
# status than the one expected, so each status shows that no window was tried.
set -u
tiruma2=${1:?tiruma2} zuconv=${2:?zuconv}
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR
source "$(dirname "$0")/expect.sh"
check_output() {  # check_output OUTPUT COMMAND...: no notice of the toolkit
  local output=$1
  shift
  case $output in *XDG_RUNTIME_DIR*|*QStandardPaths*)
    printf 'FAIL: toolkit notice from %s\n%s\n' "$*" "$output"; failures=$((failures + 1)) ;;
  esac
}
for p in "$tiruma2" "$zuconv"; do
  name=$(basename "$p")
  expect 0 "--version" "$p" --help
  expect 0 "--help" "$p" -h
  expect 0 "$name " "$p" --version
  expect 2 "--no-such-option" "$p" --no-such-option
  expect 2 "--no-such-option" "$p" some-file --no-such-option
done
expect 2 "--output" "$tiruma2" --render map.idt -o
expect 2 "--classes" "$tiruma2" --stats data.dat --classes 1
expect 2 "-o" "$zuconv" --import in.shp -o
expect 1 "" "$tiruma2" --render /nonexistent/map.idt -o /tmp/never-written.png
# The converter loads the GIS library only for an import, from the library beside it.
if ldd "$zuconv" | grep -q libgdal; then echo "FAIL: $zuconv links the GIS library at start-up"; failures=$((failures + 1)); fi
out=$(mktemp -d)
boundaries=$(cd "$(dirname "$0")/../.." && pwd)/resources/maps/japan-prefectures.geojson
expect 0 "地域: 47" "$zuconv" --import "$boundaries" -o "$out/japan.IDT"
# Without the importer beside it, the converter says so and still converts.
cp "$zuconv" "$out/zuconv"
expect 1 "zuconv_import.so" "$out/zuconv" --import "$boundaries" -o "$out/lone.IDT"
expect 0 "" "$out/zuconv" --to-text "$(dirname "$zuconv")/全国２.IDT" "$out/japan.txt"
# Nor does the converter link the window libraries; without its window library it says so.
if ldd "$zuconv" | grep -q -E 'libQt6(Widgets|Gui)'; then
  echo "FAIL: $zuconv links the window libraries at start-up"; failures=$((failures + 1))
fi
expect 1 "zuconv_window.so" "$out/zuconv"
# TIRUMA2 loads the window and printing libraries only for the window and the print commands;
# without its window library beside it, those say so and the headless commands still run.
if ldd "$tiruma2" | grep -q -E 'libQt6(Widgets|PrintSupport)'; then
  echo "FAIL: $tiruma2 links the window libraries at start-up"; failures=$((failures + 1))
fi
cp "$tiruma2" "$out/tiruma2"
expect 1 "tiruma2_window.so" "$out/tiruma2" --print "$(dirname "$tiruma2")/全国２.IDT" -o "$out/map.pdf"
expect 1 "tiruma2_window.so" "$out/tiruma2"
TIRUMA2_HOME=$(dirname "$tiruma2") expect 0 "" "$out/tiruma2" --render "$(dirname "$tiruma2")/全国２.IDT" -o "$out/map.png"
rm -rf "$out"
# A headless run that changes no setting makes no settings folder.
home=$(mktemp -d)
HOME=$home XDG_CONFIG_HOME= TIRUMA2_HOME=/nonexistent/tiruma2 \
  expect 0 "" "$tiruma2" --render "$(dirname "$tiruma2")/全国２.IDT" -o "$home/map.png"
if [ -e "$home/.config" ] || [ ! -s "$home/map.png" ]; then
  echo "FAIL: the headless run made $home/.config or no picture"; failures=$((failures + 1))
fi
rm -rf "$home"
[ "$failures" = 0 ]
