#!/usr/bin/env bash
# Builds Release and makes the Debian package of the calculator with CPack; prints its path.
# Install it with: sudo apt install ./build-package/zolk_0.2-1_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package
scripts/build.sh package
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/zolk_*.deb
