#!/usr/bin/env bash
# Runs the whole test suite three times in a row on a loaded machine: ctest
# with twice as many jobs as cores, beside one busy process per core, inside
# a private network namespace with only loopback up. A test that passes here
# does not depend on how the scheduler treats it.
#
#   bash scripts/stress.sh              # the normal and the sanitizer trees
#   bash scripts/stress.sh normal       # one of them: normal or sanitizer
#
# It builds the trees as scripts/test.sh does (nothing else), reports the
# failures of every run and exits non-zero when any run had one.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$(pwd)"
export CCACHE_NOHASHDIR=1
ROOT=$(pwd)
RUNS=3
CORES=$(nproc)
JOBS=$((2 * CORES))

TREES=("$@")
[ ${#TREES[@]} -eq 0 ] && TREES=(normal sanitizer)
for t in "${TREES[@]}"; do
  case "$t" in
    normal | sanitizer) ;;
    *)
      echo "unknown tree '$t' (normal or sanitizer)" >&2
      exit 2
      ;;
  esac
done

bash scripts/deps.sh --tests
for t in "${TREES[@]}"; do
  if [ "$t" = normal ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$CORES"
  else
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFENX_SANITIZE=ON >/dev/null
    cmake --build build-asan -j "$CORES"
  fi
done

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:exitcode=23"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=24"
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"

# The load: one busy process per core, killed however the script ends,
# and with it a suite run still going (its own process group).
set -m
LOAD_PIDS=()
SUITE_PID=""
stop_load() {
  local pid
  if [ -n "$SUITE_PID" ]; then
    kill -- "-$SUITE_PID" 2>/dev/null || true
    wait "$SUITE_PID" 2>/dev/null || true
    SUITE_PID=""
  fi
  for pid in "${LOAD_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${LOAD_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  LOAD_PIDS=()
}
trap stop_load EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
start_load() {
  local i
  for ((i = 0; i < CORES; i++)); do
    sh -c 'while :; do :; done' &
    LOAD_PIDS+=($!)
  done
}

# One whole run of a tree's suite in the namespace; its log is $2. It runs
# in the background so that a signal to this script is handled at once.
run_once() {
  local dir=$1 log=$2 rc=0
  local inner="ip link set lo up && cd '$dir' && ctest -j $JOBS --output-on-failure --timeout 300"
  if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    unshare -n sh -c "$inner" >"$log" 2>&1 &
  elif unshare -rn true 2>/dev/null; then
    unshare -rn sh -c "$inner" >"$log" 2>&1 &
  else
    echo "No private network namespace can be made here: the isolation test fails." >"$log"
    (cd "$dir" && ctest -j "$JOBS" --output-on-failure --timeout 300) >>"$log" 2>&1 &
  fi
  SUITE_PID=$!
  wait "$SUITE_PID" || rc=$?
  SUITE_PID=""
  return "$rc"
}

declare -a LINES=()
failed=0
start_load
echo "== load: $CORES busy processes; ctest -j $JOBS; $RUNS runs per tree"
for t in "${TREES[@]}"; do
  dir="$ROOT/build"
  [ "$t" = sanitizer ] && dir="$ROOT/build-asan"
  for ((run = 1; run <= RUNS; run++)); do
    log="$dir/stress-$run.log"
    echo "== $t tree, run $run of $RUNS (log: $log)"
    begin=$SECONDS
    rc=0
    run_once "$dir" "$log" || rc=$?
    took=$((SECONDS - begin))
    closing=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1 || true)
    # ctest lists each failed test as "<number> - <name> (<why>)".
    names=$(sed -n '/^The following tests FAILED:/,$p' "$log" | grep -E '^[[:space:]]+[0-9]+ - ' || true)
    count=0
    [ -n "$names" ] && count=$(printf '%s\n' "$names" | wc -l)
    if [ "$rc" -ne 0 ] && [ "$count" -eq 0 ]; then count="?"; fi
    line="$t tree, run $run: $count failed (${closing:-no closing line}; ${took}s)"
    echo "$line"
    [ -n "$names" ] && printf '%s\n' "$names"
    LINES+=("$line")
    if [ "$rc" -ne 0 ]; then failed=1; fi
  done
done
stop_load

echo "== summary"
printf '%s\n' "${LINES[@]}"
exit "$failed"
