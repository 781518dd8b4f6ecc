#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs every test: scripts/test.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$here/build}
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" "$dir"
cd "$dir"
ctest --output-on-failure -j"$(nproc)"
