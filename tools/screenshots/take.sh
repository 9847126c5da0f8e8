#!/usr/bin/env bash
# Builds the screenshot tool and runs it under Xvfb: take.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-/tmp/vz-shots}
cmake -S . -B build/tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DVZ_TESTS=OFF -DVZ_TOOLS=ON >/dev/null
cmake --build build/tools --target vz_screenshots vz_waitshots
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/tools/screenshots/vz_screenshots "$out"
# The screen in the middle of waits, on the computer's own clock (typing needs xdotool).
xvfb-run -a -s "-screen 0 1024x768x24" build/tools/tools/screenshots/vz_waitshots "$out"
ls -l "$out"
