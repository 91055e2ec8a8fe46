#!/usr/bin/env bash
# Runs one fuzz target for a real fuzzing session in the fuzz tree (clang,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer), inside a
# private network namespace where loopback is the only interface.
#   bash scripts/fuzz.sh TARGET [SECONDS]     (SECONDS defaults to 60)
# TARGET is a folder name under tests/fuzz/corpus/. Inputs that crash, leak
# or hang are stored there (crash-*, leak-*, timeout-*, oom-*), so they replay
# as regression inputs from then on; other new inputs go to
# build-fuzz/fuzz-work/TARGET/ and stay out of the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
export CCACHE_BASEDIR="$ROOT"

TARGET=${1:-}
SECONDS_TO_RUN=${2:-60}
if [ -z "$TARGET" ] || [ ! -d "tests/fuzz/corpus/$TARGET" ]; then
  echo "usage: bash scripts/fuzz.sh TARGET [SECONDS]; targets:"
  ls tests/fuzz/corpus
  exit 2
fi
bash scripts/deps.sh --tests

if [ ! -f build-fuzz/CMakeCache.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENX_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build build-fuzz -j "${FENX_JOBS:-$(nproc)}" --target "fuzz_$TARGET"

CORPUS="$ROOT/tests/fuzz/corpus/$TARGET"
WORK="$ROOT/build-fuzz/fuzz-work/$TARGET"
mkdir -p "$WORK"
before=$(ls "$CORPUS")

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
inner="ip link set lo up && '$ROOT/build-fuzz/bin/fuzz_$TARGET' -max_total_time=$SECONDS_TO_RUN \
  -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix='$CORPUS/' '$WORK' '$CORPUS'"
rc=0
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
  unshare -n sh -c "$inner" || rc=$?
elif unshare -rn true 2>/dev/null; then
  unshare -rn sh -c "$inner" || rc=$?
else
  echo "No private network namespace can be made here; the link targets need none, run directly."
  sh -c "${inner#*&& }" || rc=$?
fi

found=$(comm -13 <(echo "$before") <(ls "$CORPUS") || true)
if [ -n "$found" ]; then
  echo "== new inputs in tests/fuzz/corpus/$TARGET (they replay as tests from now on):"
  echo "$found"
fi
exit $rc
