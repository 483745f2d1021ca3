#!/usr/bin/env bash
# Every writer of both programs, run on a disk that fills up while it writes: the command fails
# and the file that stood at the output before is there byte for byte, with no temporary file
# beside it. A write failure is injected by a preloaded library; where a small file system can
# be mounted (root, not in every CI), the same runs on a really full one.
set -u
tiruma2=${1:?tiruma2} zuconv=${2:?zuconv} settings=${3:?save_settings} fault=${4:?write_fault.so}
fixtures=${5:?fixtures}
bin=$(dirname "$tiruma2")
data="$bin/人口2020.DAT"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp}
work=$(mktemp -d)
trap 'umount "$work/full" 2>/dev/null; rm -rf "$work"' EXIT
"$zuconv" --to-text "$bin/全国２.IDT" "$work/japan.TXT" >/dev/null 2>&1 || { echo "FAIL: no text map to start from"; exit 1; }
failures=0

# writer NAME OUTPUT-FILE COMMAND... (the command writes OUTPUT-FILE, a path under $dir)
writers() {
  writer data-file "out.DAT" "$tiruma2" --join "$fixtures/join/prefecture_population.csv" --map "$bin/全国２.IDT" \
    -o "$dir/out.DAT" --value-column 3
  writer settings "tiruma2.INI" "$settings" "$dir/tiruma2.INI"
  writer trx "map.TRX" "$tiruma2" --render "$data" -o "$dir/map.TRX"
  for ext in wmf png svg pdf; do writer "$ext" "map.$ext" "$tiruma2" --render "$data" -o "$dir/map.$ext"; done
  writer print "print.pdf" "$tiruma2" --print "$data" -o "$dir/print.pdf"
  writer print-data "list.pdf" "$tiruma2" --print-data "$data" -o "$dir/list.pdf"
  writer to-text "japan.TXT" "$zuconv" --to-text "$bin/全国２.IDT" "$dir/japan.TXT"
  writer to-idt "japan.IDT" "$zuconv" --to-idt "$work/japan.TXT" "$dir/japan.IDT"
  writer import "imported.IDT" "$zuconv" --import "$fixtures/../../resources/maps/japan-prefectures.geojson" -o "$dir/imported.IDT"
}

check() {  # check HOW NAME FILE STATUS OUTPUT
  local how=$1 name=$2 file=$3 status=$4 output=$5
  if ! cmp -s "$file" "$work/previous"; then
    echo "FAIL ($how): $name replaced the previous file"; failures=$((failures + 1))
  fi
  if ls -A "$(dirname "$file")" | grep -q '^\.tiruma2-'; then
    echo "FAIL ($how): $name left a temporary file"; failures=$((failures + 1))
  fi
  # The settings are written on the way out, where no failure can be reported.
  if [ "$name" != settings ] && [ "$status" = 0 ]; then
    echo "FAIL ($how): $name reported success"; printf '%s\n' "$output"; failures=$((failures + 1))
  fi
}

printf 'previous file\r\nkept byte for byte\r\n' >"$work/previous"

# 1. Injected: every write past the first 16 bytes of a file in the folder fails.
injected() {
  local name=$1 out=$2
  shift 2
  cp "$work/previous" "$dir/$out"
  local output status
  output=$(LD_PRELOAD="$fault" WRITE_FAULT_DIR="$dir" WRITE_FAULT_AFTER=16 "$@" 2>&1)
  status=$?
  check injected "$name" "$dir/$out" "$status" "$output"
  # Without the fault the same command writes the file: the failure above was the disk's.
  output=$("$@" 2>&1)
  if [ $? != 0 ] || cmp -s "$dir/$out" "$work/previous"; then
    echo "FAIL: $name does not write without the fault"; printf '%s\n' "$output"; failures=$((failures + 1))
  fi
}
dir="$work/injected"
mkdir "$dir"
writer() { injected "$@"; }
writers

# 2. A real file system that fills up: only where one can be mounted.
mkdir "$work/full"
if mount -t tmpfs -o size=1m tmpfs "$work/full" 2>/dev/null; then
  full() {
    local name=$1 out=$2
    shift 2
    rm -rf "${dir:?}"/* "$dir"/.tiruma2-* 2>/dev/null
    cp "$work/previous" "$dir/$out"
    dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null
    local output status
    output=$("$@" 2>&1)
    status=$?
    check "full disk" "$name" "$dir/$out" "$status" "$output"
    case $name in settings) ;; *)
      grep -q "ディスクがいっぱい\|途中で止まりました" <<<"$output" || {
        echo "FAIL (full disk): $name does not say the disk is full"; printf '%s\n' "$output"
        failures=$((failures + 1)); } ;;
    esac
  }
  dir="$work/full"
  writer() { full "$@"; }
  writers
else
  echo "no small file system could be mounted here: the full-disk variant is skipped"
fi
exit $((failures > 0))
