#!/usr/bin/env bash
# Builds the game (installing what it needs) and starts it: scripts/play.sh [game options...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" "$here/build"
cd "$here/build"
exec ./dodoree "$@"
