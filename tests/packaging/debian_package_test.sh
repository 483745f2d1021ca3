#!/usr/bin/env bash
# Makes the Debian package into a temporary folder and reads it: the version of the build with
# its Debian revision (also in the changelog and the AppStream release), the libraries found by
# dpkg-shlibdeps and the fonts the maps are drawn with, the licence and changelog files, no
# maintainer scripts; then lintian, which must report no error and no warning.
set -euo pipefail
cpack=$1
build=$2
version=$3
metainfo=$4
command -v dpkg-shlibdeps >/dev/null || exit 77
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$build" && "$cpack" -G DEB -B "$tmp" >/dev/null)
deb=$(ls "$tmp"/tiruma2_*.deb)
status=0
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || { echo "version is not $version-1"; status=1; }
depends=$(dpkg-deb -f "$deb" Depends)
for p in fonts-ipafont-mincho fonts-ipafont-gothic libqt6widgets6 libqt6svg6 libgdal; do
  grep -q "$p" <<<"$depends" || { echo "Depends lacks $p: $depends"; status=1; }
done
grep -Eq '^[^<>]+ <[^@<>]+@[^@<>]+\.[^@<>]+>$' <<<"$(dpkg-deb -f "$deb" Maintainer)" ||
  { echo "Maintainer is not Name <address>: $(dpkg-deb -f "$deb" Maintainer)"; status=1; }
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tiruma2 ./usr/bin/zuconv ./usr/lib/tiruma2/zuconv_import.so ./usr/lib/tiruma2/zuconv_window.so ./usr/lib/tiruma2/tiruma2_window.so \
    ./usr/share/tiruma2/全国２.IDT ./usr/share/man/man1/tiruma2.1.gz \
    ./usr/share/man/ja/man1/tiruma2.1.gz ./usr/share/doc/tiruma2/copyright ./usr/share/doc/tiruma2/changelog.Debian.gz; do
  grep -q " $f\$" <<<"$contents" || { echo "not in the package: $f"; status=1; }
done
mkdir "$tmp/control" "$tmp/root"
dpkg-deb -e "$deb" "$tmp/control"
for script in preinst postinst prerm postrm triggers; do
  [ ! -e "$tmp/control/$script" ] || { echo "the package has a $script: $(cat "$tmp/control/$script")"; status=1; }
done
dpkg-deb -x "$deb" "$tmp/root"
changelog=$(gzip -dc "$tmp/root/usr/share/doc/tiruma2/changelog.Debian.gz" | head -1)
[[ $changelog == "tiruma2 ($version-1) "* ]] || { echo "changelog is not of $version-1: $changelog"; status=1; }
grep -q "<release version=\"$version\"" "$metainfo" || { echo "no AppStream release $version"; status=1; }
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" 2>/dev/null || { echo "lintian reports errors or warnings"; status=1; }
else
  echo "lintian is not installed (scripts/setup.sh installs it)"; status=1
fi
exit $status
