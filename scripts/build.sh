#!/usr/bin/env bash
# Configures one preset of CMakePresets.json (quietly) and builds it on every core. Further
# arguments go to the build, e.g. --target.
# Usage: scripts/build.sh PRESET [cmake --build arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="$1"
shift
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc 2>/dev/null || echo 2)" "$@"
