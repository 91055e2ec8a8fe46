#!/usr/bin/env bash
# What an installation of the full suite writes once: the pages the suite
# supports, switched on for the first start (the settings dialog switches
# them off again), as SystemConfigUI.ini in the program's product folder,
# the names of the receiving-card types (ProductName.dat in its settings
# folder), and the cabinet types that ship (written by the build into
# build/bin/CabinetTypes; FENX_BUILD_DIR names another build folder) into
# the cabinet-type library there. A file that exists is left as it is, and
# the types are installed once: a type the user deleted stays deleted.
#
# The folder is the documents folder as Qt finds it for the program
# (QStandardPaths::DocumentsLocation: the XDG user-dirs file, so a desktop's
# "Dokumente" or "Documents" alike), asked of Qt's own qtpaths rather than
# guessed here.
set -euo pipefail
cd "$(dirname "$0")/.."
QTPATHS=""
for q in /usr/lib/qt5/bin/qtpaths /usr/lib/x86_64-linux-gnu/qt5/bin/qtpaths \
         "$(qmake -query QT_INSTALL_BINS 2>/dev/null)/qtpaths"; do
  if [ -x "$q" ]; then QTPATHS=$q; break; fi
done
if [ -z "$QTPATHS" ]; then
  echo "qtpaths (Qt 5, package qttools5-dev-tools) is missing: the suite's pages are not" \
       "switched on for the first start." >&2
  exit 1
fi
DOCS=$("$QTPATHS" --writable-path DocumentsLocation)
if [ -z "$DOCS" ]; then
  echo "Qt names no documents folder: the suite's pages are not switched on." >&2
  exit 1
fi
UI_INI="$DOCS/Fenx/LedConfig/SystemConfigUI.ini"
if [ ! -e "$UI_INI" ]; then
  mkdir -p "$(dirname "$UI_INI")"
  cp scripts/SystemConfigUI.ini "$UI_INI"
fi

# The names of the receiving-card types, shown beside each card's version.
NAMES="$DOCS/Fenx/SysConfig/ProductName.dat"
if [ ! -e "$NAMES" ]; then
  mkdir -p "$(dirname "$NAMES")"
  cp scripts/ProductName.dat "$NAMES"
fi

TYPES="${FENX_BUILD_DIR:-build}/bin/CabinetTypes"
ROOT="$DOCS/Fenx/LedConfig"
MARK="$ROOT/.CabinetTypesInstalled"
if [ ! -e "$MARK" ]; then
  if [ ! -d "$TYPES" ]; then
    echo "$TYPES is missing (build the program first): no cabinet types were installed." >&2
    exit 1
  fi
  mkdir -p "$ROOT"
  for f in "$TYPES"/*.rcvp; do
    [ -e "$f" ] || continue
    [ -e "$ROOT/$(basename "$f")" ] || cp "$f" "$ROOT/"
  done
  : > "$MARK"
fi
