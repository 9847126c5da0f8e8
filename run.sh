#!/usr/bin/env bash
# Builds the program, assembles build/program/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No graphical session found (DISPLAY and WAYLAND_DISPLAY are unset); run it as: xvfb-run -a ./run.sh" >&2
  exit 1
fi

tools/ensure-packages.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVZ_TESTS=OFF >/dev/null
cmake --build build/release
tools/assemble-program.sh build/release build/program
exec build/program/VelorAct "$@"
