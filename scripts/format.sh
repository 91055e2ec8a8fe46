#!/usr/bin/env bash
# Formats the project's C++ files (--check: only reports what differs).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null 2>&1 || { echo "clang-format missing: format check skipped"; exit 0; }
mapfile -t files < <(git ls-files '*.h' '*.hpp' '*.cpp' '*.cc' 2>/dev/null)
[ ${#files[@]} -eq 0 ] && exit 0
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run -Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
