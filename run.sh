#!/usr/bin/env bash
# Builds the program, assembles build/program/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No graphical session found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  # Make the advice below work as printed: xvfb-run comes with xvfb, and needs xauth.
  if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xauth >/dev/null 2>&1; then
    echo "Installing what xvfb-run needs (xvfb, xauth)..." >&2
    if ! tools/ensure-packages.sh --xvfb; then
      echo "Could not install them. Install them with: sudo apt-get install -y xvfb xauth" >&2
      exit 1
    fi
  fi
  echo "Run it on a virtual screen as: xvfb-run -a ./run.sh (it runs there, but nothing is seen)." >&2
  exit 1
fi

tools/ensure-packages.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVZ_TESTS=OFF >/dev/null
cmake --build build/release
tools/assemble-program.sh build/release build/program
exec build/program/VelorAct "$@"
