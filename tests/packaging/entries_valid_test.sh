#!/usr/bin/env bash
# The desktop entries, the AppStream entry, the file types and the manual pages, each checked
# by the validator its readers use; a validator that is not installed is skipped.
set -uo pipefail
dir=$1
status=0
ran=0
if command -v desktop-file-validate >/dev/null; then
  ran=1
  # Hints are printed with status 0: any output fails.
  out=$(desktop-file-validate "$dir"/*.desktop 2>&1) || status=1
  if [ -n "$out" ]; then echo "$out"; status=1; fi
fi
if command -v appstreamcli >/dev/null; then
  ran=1
  # Pedantic: any remark at all (a missing release, a style hint) fails.
  out=$(appstreamcli validate --pedantic --no-net "$dir"/*.metainfo.xml 2>&1) || status=1
  if grep -Eq '^[EWIP]: ' <<<"$out"; then echo "$out"; status=1; fi
fi
if command -v update-mime-database >/dev/null; then
  ran=1
  # With the folder on the search path, any output is about the file.
  root=$(mktemp -d)
  mime="$root/mime"
  mkdir -p "$mime/packages"
  cp "$dir"/*.mime.xml "$mime/packages/"
  out=$(XDG_DATA_DIRS="$root" update-mime-database "$mime" 2>&1) || status=1
  if [ -n "$out" ]; then echo "$out"; status=1; fi
  for kind in data:dat map:idt image:trx; do
    grep -qx "[0-9]*:application/x-tiruma2-${kind%%:*}:\*\.${kind#*:}" "$mime/globs2" \
      || { echo "no case-insensitive glob for .${kind#*:}"; status=1; }
  done
  rm -rf "$root"
fi
if command -v man >/dev/null; then
  ran=1
  # The pages as an installation into /usr makes them.
  pages=$(mktemp -d)
  for page in "$dir"/man/*.1.in "$dir"/man/*/*.1.in; do
    [ -e "$page" ] || continue
    sed 's|@CMAKE_INSTALL_PREFIX@|/usr|g' "$page" >"$pages/page.1"
    # A page in man/ja is formatted as man shows it to a Japanese user (with the Japanese line
    # breaking rules); the locale itself need not be installed.
    lang=C.UTF-8
    [[ $page == */man/ja/* ]] && lang=ja_JP.UTF-8
    warnings=$(LANG=$lang LC_ALL='' MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pages/page.1" 2>&1 >/dev/null |
      grep -v "can't set the locale")
    if [ -n "$warnings" ]; then echo "$page: $warnings"; status=1; fi
  done
  rm -rf "$pages"
fi
[ $ran -eq 1 ] || exit 77
exit $status
