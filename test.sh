#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built for use, once under
# AddressSanitizer and UndefinedBehaviorSanitizer (the presets dev and sanitize of
# CMakePresets.json). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh test

jobs=$(nproc 2>/dev/null || echo 2)

echo "== build"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
echo "== tests"
ctest --preset dev -j "$jobs"

echo "== build with sanitizers"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
echo "== tests with sanitizers"
ctest --preset sanitize -j "$jobs"
