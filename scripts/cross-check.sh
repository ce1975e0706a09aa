#!/usr/bin/env bash
# Proves the Qt-free core portable: builds it and its GoogleTest suites for 64-bit Windows
# with Debian's MinGW-w64 cross compiler and runs them under wine64, then builds and runs
# them with clang. Not part of ./test.sh: wine is large. Installs what it needs.
# Usage: scripts/cross-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake make g++-mingw-w64-x86-64-posix wine64 googletest clang libgtest-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
jobs=$(nproc 2>/dev/null || echo 2)
# Debian's wine64 keeps its programs out of PATH (the wine package adds the launchers).
export PATH="/usr/lib/wine:$PATH"
core=(zolk_core_tests number_corpus_replay section_corpus_replay bending_corpus_replay
    buckling_corpus_replay)
status=0

echo "== Windows x86-64, MinGW-w64 $(x86_64-w64-mingw32-g++-posix -dumpversion), run under $(wine64 --version)"
cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DZOLK_BUILD_WINDOW=OFF -DZOLK_BUILD_BENCHMARKS=OFF -DZOLK_GTEST_SOURCE=/usr/src/googletest \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
cmake --build build-mingw -j "$jobs" --target "${core[@]}"
export WINEPREFIX="$PWD/build-mingw/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine64 wineboot --init >/dev/null 2>&1 || true
if ! wine64 build-mingw/tests/core/zolk_core_tests.exe --gtest_brief=1; then
    status=1
fi
for name in number section bending buckling; do
    if wine64 "build-mingw/fuzz/${name}_corpus_replay.exe" "fuzz/corpus/$name" >/dev/null; then
        echo "replayed the $name corpus"
    else
        echo "FAILED: the $name corpus under wine"
        status=1
    fi
done
wineserver -k 2>/dev/null || true

echo "== clang $(clang++ -dumpversion), native"
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DZOLK_BUILD_WINDOW=OFF -DZOLK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-clang -j "$jobs"
if ! (cd build-clang && ctest -j "$jobs" --output-on-failure | grep -E 'tests passed|tests failed|Failed'); then
    status=1
fi
[[ $status -eq 0 ]] && echo "cross-check passed" || echo "cross-check FAILED"
exit $status
