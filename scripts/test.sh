#!/usr/bin/env bash
# Builds the normal tree and the sanitizer tree and runs the whole test suite
# in both, then replays the fuzz corpora in the clang fuzz tree; all inside a
# private network namespace with only loopback up.
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler-cache hits across clones of the tree: paths below the tree are
# hashed relative to it, and the build folder's own path is left out of the
# hash of objects with debug information.
export CCACHE_BASEDIR="$(pwd)"
export CCACHE_NOHASHDIR=1
ROOT=$(pwd)
bash scripts/deps.sh --tests

JOBS=$(nproc)
bash scripts/format.sh --check

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:exitcode=23"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=24"
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"

# Runs ctest for one tree (optionally only the tests matching a pattern)
# inside a namespace where loopback is the only interface; where none can be
# made the isolation test fails.
run_suite() {
  local dir=$1 rc=0
  local only=""
  [ -n "${2:-}" ] && only="-R '$2'"
  local inner="ip link set lo up && cd '$dir' && ctest -j $JOBS --output-on-failure --timeout 300 $only"
  if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    unshare -n sh -c "$inner" 2>&1 | tee "$dir/ctest.log" || rc=$?
  elif unshare -rn true 2>/dev/null; then
    unshare -rn sh -c "$inner" 2>&1 | tee "$dir/ctest.log" || rc=$?
  else
    echo "No private network namespace can be made here: the isolation test fails."
    (cd "$dir" && ctest -j "$JOBS" --output-on-failure --timeout 300 ${2:+-R "$2"}) 2>&1 |
      tee "$dir/ctest.log" || rc=$?
  fi
  report_skipped "$dir/ctest.log"
  return "$rc"
}

# How many tests skipped themselves, from ctest's list of tests not run.
report_skipped() {
  local n
  n=$(grep -c ' (Skipped)$' "$1" || true)
  echo "Skipped tests: $n"
  grep ' (Skipped)$' "$1" || true
}

# Each part runs even when an earlier one failed, so that one failure does
# not hide the others' results; the script fails at the end.
declare -a PARTS=() RESULTS=() COUNTS=()
run_part() {
  local name=$1 rc=0
  shift
  run_suite "$@" || rc=$?
  PARTS+=("$name")
  RESULTS+=("$rc")
  # "failed of total" from ctest's closing line, when it got that far.
  COUNTS+=("$(sed -n 's/.* tests passed, \([0-9]*\) tests failed out of \([0-9]*\)$/\1 of \2/p' \
    "$1/ctest.log" 2>/dev/null | tail -n 1)")
}

# Free space, in GiB, on the filesystem of the tree.
free_gib() {
  df -P -k "$ROOT" | awk 'NR == 2 { print int($4 / 1048576) }'
}

# A whole sanitizer tree takes about 9 GiB and the normal one about 4 GiB;
# a tree whose suite has run is removed before the next one is built where
# the disk is short, and always in CI, where nobody uses it afterwards (its
# test log is kept in logs/).
make_room() {
  local dir=$1 need=$2
  mkdir -p "$ROOT/logs"
  [ -f "$dir/ctest.log" ] && cp "$dir/ctest.log" "$ROOT/logs/$(basename "$dir").ctest.log"
  if [ "${CI:-}" = "true" ]; then
    echo "CI: $(basename "$dir") is removed before the next tree is built."
    rm -rf "$dir"
  elif [ "$(free_gib)" -lt "$need" ]; then
    echo "Only $(free_gib) GiB free: $(basename "$dir") is removed before the next tree is built."
    rm -rf "$dir"
  fi
  echo "Free disk: $(free_gib) GiB."
}

echo "Free disk: $(free_gib) GiB."
echo "== tests (normal build)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$JOBS"
run_part "normal suite" "$ROOT/build"
make_room "$ROOT/build" 12

echo "== tests (AddressSanitizer and UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFENX_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$JOBS"
run_part "sanitizer suite" "$ROOT/build-asan"
make_room "$ROOT/build-asan" 6

echo "== fuzz corpus replay (clang, libFuzzer, the same sanitizers)"
# The fuzz tree: clang with libFuzzer; only the fuzz targets and what they link.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENX_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$JOBS" --target fuzz_targets
run_part "fuzz replays" "$ROOT/build-fuzz" "^fuzz_replay\\."

echo "== summary"
failed=0
for i in "${!PARTS[@]}"; do
  counted=${COUNTS[$i]:-"no count"}
  if [ "${RESULTS[$i]}" -eq 0 ]; then
    echo "${PARTS[$i]}: passed (failed: $counted)"
  else
    echo "${PARTS[$i]}: FAILED (failed: $counted; ctest exit status ${RESULTS[$i]})"
    failed=1
  fi
done
exit "$failed"
