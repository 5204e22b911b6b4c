#!/bin/sh
# Installs what is missing, builds NvDesigner and starts it. Arguments go to the program.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh release
exec ./build/release/bin/NvDesigner "$@"
