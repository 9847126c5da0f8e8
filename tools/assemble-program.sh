#!/usr/bin/env bash
# Program folder: the executable beside everything in data/. Settings files the user
# already has there are kept.
set -euo pipefail
build=$1
out=$2
mkdir -p "$out"
cp -u "$build/src/VelorAct" "$out/"
if [ -d data ]; then
  cp -ru data/. "$out/"
fi
