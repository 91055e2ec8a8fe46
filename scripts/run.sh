#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler-cache hits across clones of the tree.
export CCACHE_BASEDIR="$(pwd)"
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
# The suite's page switches, once, where the program looks for them.
bash scripts/first-start-settings.sh || true
exec build/bin/Fenx "$@"
