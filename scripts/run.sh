#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler-cache hits across clones of the tree.
export CCACHE_BASEDIR="$(pwd)"
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
# What an installation of the full suite writes once: the pages the suite
# supports, switched on for the first start (the settings dialog switches
# them off again). A file that exists is left as it is.
DOCS="${XDG_DOCUMENTS_DIR:-$HOME/Documents}"
UI_INI="$DOCS/Fenx/LedConfig/SystemConfigUI.ini"
if [ ! -e "$UI_INI" ]; then
  mkdir -p "$(dirname "$UI_INI")"
  cp scripts/SystemConfigUI.ini "$UI_INI"
fi
exec build/bin/Fenx "$@"
