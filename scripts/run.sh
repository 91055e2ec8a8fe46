#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler-cache hits across clones of the tree.
export CCACHE_BASEDIR="$(pwd)"
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
# What an installation of the full suite writes once: the support switches
# of the optional pages, so that the settings dialog offers them (each page
# shows once switched on there). A file that exists is left as it is.
DOCS="${XDG_DOCUMENTS_DIR:-$HOME/Documents}"
UI_INI="$DOCS/Fenx/LedConfig/SystemConfigUI.ini"
if [ ! -e "$UI_INI" ]; then
  mkdir -p "$(dirname "$UI_INI")"
  printf '[Config]\nSupportNormalBlendline=1\nSupportBlendline=1\nSupportGamutAdjustment=1\nSupportMonitor=1\n' >"$UI_INI"
fi
exec build/bin/Fenx "$@"
