#!/usr/bin/env bash
# Remakes docs/screenshot.png: the calculator under Xvfb, cropped to its outline.
# Usage: scripts/screenshot.sh [build folder] [page tab to press: Material|Geometry|Bending|Buckling|Disclaimer] [output] [calculation file to open]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
page="${2:-Geometry}"
output="${3:-docs/screenshot.png}"
calculation=("${@:4}")
zolk="$build/app/zolk"
[[ -x "$zolk" ]] || { echo "build $zolk first" >&2; exit 1; }

source scripts/display.sh
trap stop_display EXIT
start_display 1600x1200
"$zolk" "${calculation[@]}" &
display_pids+=($!)
for _ in $(seq 100); do xdotool search --onlyvisible --name 'ZOLK' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 1
# Tab centres on the screen: the window stands at (232, 125).
declare -A tabs=([Material]=284 [Geometry]=359 [Bending]=434 [Buckling]=509 [Disclaimer]=584)
xdotool mousemove "${tabs[$page]}" 167 click 1
sleep 0.5
mkdir -p "$(dirname "$output")"
import -window root -crop 540x855+227+120 +repage "$output"
echo "wrote $output"
