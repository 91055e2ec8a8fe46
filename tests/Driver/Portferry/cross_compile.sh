#!/bin/sh
# cross_compile.sh PACKAGE OUTDIR SRCDIR COMPILER [FLAGS...]
# Compiles the driver body and the stand-in with the given compiler; a
# compiler that is missing or cannot build for its target fails, naming the
# package that provides it.
package=$1
out=$2
src=$3
shift 3
compiler=$1

if ! command -v "$compiler" >/dev/null 2>&1; then
    echo "FAIL: $compiler not found; install the Debian package $package"
    exit 1
fi
mkdir -p "$out" || exit 1
# A 32-bit gcc without its C library headers fails here, not in our code.
if ! printf '#include <stdint.h>\n#include <string.h>\nint probe;\n' |
    "$@" -x c -c -o "$out/probe.o" - 2>"$out/probe.log"; then
    cat "$out/probe.log"
    echo "FAIL: '$*' cannot build C for its target; install the Debian package $package"
    exit 1
fi
status=0
for f in portferry.c fakewdf.c; do
    if ! "$@" -std=c99 -Wall -Wextra -Werror -pedantic -c "$src/$f" -o "$out/${f%.c}.o"; then
        echo "FAIL: $f does not compile with '$*'"
        status=1
    fi
done
[ $status -eq 0 ] && echo "compiled with '$*'"
exit $status
