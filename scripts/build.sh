#!/usr/bin/env bash
# Configures and builds into build/; the programs land in build/bin with the base maps beside them.
# TIRUMA2_WERROR=ON in the environment turns compiler warnings into errors (CI builds so).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTIRUMA2_WERROR="${TIRUMA2_WERROR:-OFF}" >/dev/null
cmake --build "$here/build" --parallel "$(nproc)"
