#!/usr/bin/env bash
# Starts the program against a simulated sending device (a sender with a
# chain of receiving cards on each port) inside a private network namespace
# whose only network is loopback. The program's settings for the run are
# kept in a folder of their own: detection by the specified address, and
# that address. Arguments go to the simulator, after the defaults: a
# Z-family sender at 127.0.0.2 with six ports of five cards.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != "--inside" ]; then
    export CCACHE_BASEDIR="$(pwd)"
    [ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$(nproc)" --target Fenx SimulatedSender
    if [ "$(id -u)" = 0 ]; then
        exec unshare -n -i "$0" --inside "$@"
    elif sudo -n true 2>/dev/null; then
        exec sudo -n --preserve-env unshare -n -i "$0" --inside "$@"
    else
        # An unprivileged user namespace, where the system allows it.
        exec unshare -r -n -i "$0" --inside "$@"
    fi
fi
shift
# The defaults first: a later option replaces an earlier one.
set -- --model Z --ip 127.0.0.2 --cards 6x5 "$@"
ip=127.0.0.2
prev=
for a in "$@"; do
    [ "$prev" = "--ip" ] && ip=$a
    prev=$a
done
ip link set lo up
run=$(mktemp -d /tmp/fenx-simulated.XXXXXX)
mkdir -p "$run/config" "$run/Documents/Fenx/SysConfig"
echo "XDG_DOCUMENTS_DIR=\"$run/Documents\"" > "$run/config/user-dirs.dirs"
export XDG_CONFIG_HOME="$run/config"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<LedControlConfig><Config><DetectStrategy>2</DetectStrategy></Config></LedControlConfig>\n' \
    > "$run/Documents/Fenx/SysConfig/SystemConfig.xml"
printf '%s,Simulated sender\n' "$ip" > "$run/Documents/Fenx/SysConfig/SpecifiedIPs.txt"
bash scripts/first-start-settings.sh || true
build/tests/support/SimulatedSender "$@" &
sim=$!
trap 'kill $sim 2>/dev/null; wait $sim 2>/dev/null; rm -rf "$run"' EXIT
build/bin/Fenx
