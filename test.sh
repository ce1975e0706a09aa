#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built for use, once under
# AddressSanitizer and UndefinedBehaviorSanitizer (the presets dev and sanitize of
# CMakePresets.json). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh test

jobs=$(nproc 2>/dev/null || echo 2)

echo "== build"
scripts/build.sh dev
echo "== tests"
ctest --preset dev -j "$jobs"

echo "== build with sanitizers"
scripts/build.sh sanitize
echo "== tests with sanitizers"
ctest --preset sanitize -j "$jobs"
