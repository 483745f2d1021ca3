#!/usr/bin/env bash
# Makes the Debian package into a temporary folder and reads its control fields: the version of
# the build, the libraries found by dpkg-shlibdeps and the fonts the maps are drawn with.
set -euo pipefail
cpack=$1
build=$2
version=$3
command -v dpkg-shlibdeps >/dev/null || exit 77
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$build" && "$cpack" -G DEB -B "$tmp" >/dev/null)
deb=$(ls "$tmp"/tiruma2_*.deb)
status=0
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "version is not $version"; status=1; }
depends=$(dpkg-deb -f "$deb" Depends)
for p in fonts-ipafont-mincho fonts-ipafont-gothic libqt6widgets6 libqt6svg6 libgdal; do
  grep -q "$p" <<<"$depends" || { echo "Depends lacks $p: $depends"; status=1; }
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tiruma2 ./usr/bin/zuconv ./usr/lib/tiruma2/zuconv_import.so ./usr/lib/tiruma2/tiruma2_window.so ./usr/share/tiruma2/全国２.IDT ./usr/share/man/man1/tiruma2.1.gz; do
  grep -q " $f\$" <<<"$contents" || { echo "not in the package: $f"; status=1; }
done
exit $status
