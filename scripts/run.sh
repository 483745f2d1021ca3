#!/usr/bin/env bash
# Builds TIRUMA2 and starts it on the shipped base map with the sample data.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/build.sh"
sample="$here/build/bin/人口2020.DAT"
if [ -f "$sample" ]; then
  exec "$here/build/bin/tiruma2" "$sample" "$@"
fi
exec "$here/build/bin/tiruma2" "$@"
