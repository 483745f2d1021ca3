#!/usr/bin/env bash
# Installs the build into a fresh prefix (a name with a blank and Japanese in it) and runs the
# installed programs from another folder with an empty home: they must find their base map,
# sample data and help pages in PREFIX/share/tiruma2; a change of settings goes to the user's
# config folder, never into the shared settings file, also where that file is writable.
set -euo pipefail
cmake=$1
build=$2
settings_run=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/インストール 先"
# As the README installs: stripped, without the build's debugging information.
"$cmake" --install "$build" --prefix "$prefix" --strip >/dev/null

status=0
for f in bin/tiruma2 bin/zuconv lib/tiruma2/zuconv_import.so lib/tiruma2/zuconv_window.so lib/tiruma2/tiruma2_window.so \
    share/tiruma2/全国２.IDT share/tiruma2/人口2020.DAT share/tiruma2/tiruma2.INI \
    share/tiruma2/tiruma2.HLP share/tiruma2/tiruma2.HL2 share/tiruma2/GPL-2.txt \
    share/applications/jp.tiruma2.tiruma2.desktop share/applications/jp.tiruma2.zuconv.desktop \
    share/mime/packages/jp.tiruma2.tiruma2.xml share/metainfo/jp.tiruma2.tiruma2.metainfo.xml \
    share/man/man1/tiruma2.1.gz share/man/man1/zuconv.1.gz \
    share/man/ja/man1/tiruma2.1.gz share/man/ja/man1/zuconv.1.gz share/doc/tiruma2/copyright \
    share/icons/hicolor/scalable/apps/jp.tiruma2.tiruma2.svg \
    share/icons/hicolor/scalable/apps/jp.tiruma2.zuconv.svg; do
  if [ ! -s "$prefix/$f" ]; then echo "not installed: $f"; status=1; fi
done
for f in bin/tiruma2 bin/zuconv lib/tiruma2/zuconv_import.so lib/tiruma2/zuconv_window.so lib/tiruma2/tiruma2_window.so; do
  if readelf -S "$prefix/$f" | grep -q '\.debug_'; then echo "not stripped: $f"; status=1; fi
done
# Width and height of a PNG, from its header.
png_size() {
  [ "$(head -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 1
  od -An -j16 -N8 -tu1 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}
for size in 48 256; do
  for program in tiruma2 zuconv; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/jp.tiruma2.$program.png"
    if [ "$(png_size "$png")" != "${size}x${size}" ]; then echo "no $size px icon: $png"; status=1; fi
  done
done

mkdir "$tmp/work" "$tmp/home"
cd "$tmp/work"
run() { env -u TIRUMA2_HOME -u XDG_CONFIG_HOME HOME="$tmp/home" "$@"; }
run "$prefix/bin/tiruma2" --render "$prefix/share/tiruma2/人口2020.DAT" -o population.png
png_size population.png >/dev/null || { echo "no map drawn"; status=1; }
# Printing runs in the window library, loaded from PREFIX/lib/tiruma2.
run "$prefix/bin/tiruma2" --print "$prefix/share/tiruma2/人口2020.DAT" -o printed.pdf
[ "$(head -c 5 printed.pdf 2>/dev/null)" = "%PDF-" ] || { echo "the installed program does not print"; status=1; }
run "$prefix/bin/zuconv" --to-text "$prefix/share/tiruma2/全国２.IDT" map.txt >/dev/null
if ! grep -q "@STARTOFPOINTS" map.txt; then echo "no text form written"; status=1; fi
if [ -e "$prefix/share/tiruma2/japan-prefectures.geojson" ]; then echo "the boundary file is installed"; status=1; fi
run "$prefix/bin/zuconv" --import "$source/resources/maps/japan-prefectures.geojson" -o imported.IDT >/dev/null ||
  { echo "the installed converter does not import"; status=1; }

# The manual pages name the prefix installed into, and their examples run there as printed
# (the prefix quoted, since this one has a blank in it).
export P="$prefix"
for page in man1/tiruma2 man1/zuconv ja/man1/tiruma2 ja/man1/zuconv; do
  text=$(gzip -dc "$prefix/share/man/$page.1.gz")
  grep -qF "$prefix/share/tiruma2/" <<<"$text" || { echo "$page.1 does not name $prefix"; status=1; }
  examples=$(awk '/^\.EX/ { on = 1; next } /^\.EE/ { on = 0 } on' <<<"$text" | sed -e 's/\\-/-/g' -e 's/\\e/\\/g')
  examples=${examples//"$prefix"/'"$P"'}
  mkdir -p "$tmp/examples/$page"
  (cd "$tmp/examples/$page" && PATH="$prefix/bin:$PATH" run bash -e -c "$examples" >/dev/null 2>"$tmp/examples/$page.err") ||
    { echo "an example of $page.1 fails: $(cat "$tmp/examples/$page.err")"; status=1; }
done

# The program starts and shuts down as the window does, from the installed bin/ folder.
shipped="$prefix/share/tiruma2/tiruma2.INI"
shipped_sum=$(sha256sum <"$shipped")
cp "$settings_run" "$prefix/bin/settings_run"
settings_kept_apart() {  # who, home, class count
  if [ "$(sha256sum <"$shipped")" != "$shipped_sum" ]; then echo "$1: the shared settings file changed"; status=1; fi
  grep -q "^Division *= $3"$'\r'"\$" "$2/.config/tiruma2/tiruma2.INI" 2>/dev/null ||
    { echo "$1: the change is not in $2/.config/tiruma2/tiruma2.INI"; status=1; }
}
run "$prefix/bin/settings_run" 5
settings_kept_apart "$(id -un)" "$tmp/home" 5
# As another user with a home of its own, in a prefix that user owns (so its shared folder
# is writable to it).
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$tmp"
  mkdir "$tmp/user-home"
  chown -R 65534:65534 "$prefix" "$tmp/user-home"
  setpriv --reuid=65534 --regid=65534 --clear-groups env -u TIRUMA2_HOME -u XDG_CONFIG_HOME \
    HOME="$tmp/user-home" "$prefix/bin/settings_run" 6
  settings_kept_apart "user 65534" "$tmp/user-home" 6
fi
exit $status
