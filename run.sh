#!/usr/bin/env bash
# Installs what is missing, builds Release and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh run

scripts/build.sh release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "zolk: no display found (set DISPLAY or WAYLAND_DISPLAY)" >&2
    exit 1
fi
exec build-release/app/zolk "$@"
