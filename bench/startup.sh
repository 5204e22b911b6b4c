#!/bin/sh
# Start-up time, NvDesigner beside Debian's qlcplus (the field's open peer) when it is
# installed, on a virtual X server of its own. Two figures per start: the first window
# drawn, and the end of the start-up work (the main thread quiet: under 30 % of a core in
# each 50 ms for a whole second; a click before it may wait). NvDesigner is measured in both
# of its starts: a fresh installation, whose first window is the family chooser (the first
# window only: the chooser waits for the user), and a family already decided (here with
# --device), whose first window is the main window. Runs alternate between the programs;
# each NvDesigner run has fresh user folders (no recovery offer). Prints every run, the
# medians, their ratios to the peer and the load average.
#
# Usage: bench/startup.sh [runs] [build dir]   (defaults: 11, build/release)
# Environment: CORES (default 5,6,7) pins the programs and the X server; NV_BINARY overrides
# the program; NV_BASELINE names another build's bin/NvDesigner measured in the same runs.
# Needs a build with -DNV_BUILD_BENCH=ON (bench_firstwindow) and Xvfb.
set -e
cd "$(dirname "$0")/.."
runs=${1:-11}
build=${2:-build/release}
cores=${CORES:-5,6,7}
program=${NV_BINARY:-$build/bin/NvDesigner}
probe=$build/bench/bench_firstwindow
[ -x "$probe" ] || { echo "missing $probe: build with -DNV_BUILD_BENCH=ON" >&2; exit 2; }
[ -x "$program" ] || { echo "missing $program" >&2; exit 2; }
peer=$(command -v qlcplus || true)
baseline=${NV_BASELINE:-}

work=$(mktemp -d)
# The X server picks a display no other server holds and writes its number.
taskset -c "$cores" Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
# The server may be gone already: its end is no failure of the run.
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
waited=0
until [ -s "$work/display" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null || [ "$waited" -ge 100 ]; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        exit 2
    fi
    sleep 0.1
    waited=$((waited + 1))
done
export DISPLAY=":$(head -n 1 "$work/display")"

# One run: "<first window ms> <start-up work over ms>", or nothing when it failed.
# Arguments: a name for the user folders, then the program and its arguments.
measure() {
    run_home="$work/home-$1"
    shift
    mkdir -p "$run_home"
    chmod 700 "$run_home"
    HOME="$run_home" XDG_CONFIG_HOME="$run_home/config" XDG_DATA_HOME="$run_home/data" \
        XDG_CACHE_HOME="$run_home/cache" XDG_RUNTIME_DIR="$run_home" \
        taskset -c "$cores" "$probe" --timeout 60 "$@" 2>/dev/null | awk '/^map/ { print $4, $6 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "nan" || b == "nan" || b == 0) print "nan"; else printf "%.2f", a / b }'; }
# Keeps a run's figure under its column's name.
keep() { [ -n "$2" ] && [ "$2" != nan ] && echo "$2" >>"$work/$1"; true; }

columns="fresh device deviceQuiet theirs theirsQuiet baseDevice baseQuiet"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "first: the first window drawn; over: the start-up work over (ms from the exec)"
printf "%4s %9s %9s %9s %9s %9s %9s %9s\n" "" fresh nv515 nv515 qlcplus qlcplus base base
printf "%4s %9s %9s %9s %9s %9s %9s %9s\n" run first first over first over first over
i=1
while [ "$i" -le "$runs" ]; do
    fresh=$(measure "fresh-$i" "$program" | cut -d' ' -f1)
    set -- $(measure "device-$i" "$program" --device nv515)
    device=${1:-}; deviceQuiet=${2:-}
    theirs=""; theirsQuiet=""
    if [ -n "$peer" ]; then
        set -- $(measure "qlc-$i" "$peer")
        theirs=${1:-}; theirsQuiet=${2:-}
    fi
    baseDevice=""; baseQuiet=""
    if [ -n "$baseline" ]; then
        set -- $(measure "base-device-$i" "$baseline" --device nv515)
        baseDevice=${1:-}; baseQuiet=${2:-}
    fi
    printf "%4s %9s %9s %9s %9s %9s %9s %9s\n" "$i" "${fresh:--}" "${device:--}" "${deviceQuiet:--}" "${theirs:--}" \
        "${theirsQuiet:--}" "${baseDevice:--}" "${baseQuiet:--}"
    for name in $columns; do
        eval "keep $name \"\$$name\""
    done
    i=$((i + 1))
done
for name in $columns; do
    if [ -s "$work/$name" ]; then eval "$name=$(median <"$work/$name")"; else eval "$name=nan"; fi
done
printf "%4s %9s %9s %9s %9s %9s %9s %9s\n" med "$fresh" "$device" "$deviceQuiet" "$theirs" "$theirsQuiet" "$baseDevice" \
    "$baseQuiet"
if [ "$theirs" != nan ]; then
    echo "NvDesigner / qlcplus: first window: fresh installation $(ratio "$fresh" "$theirs"), family decided" \
        "$(ratio "$device" "$theirs"); start-up work over, family decided $(ratio "$deviceQuiet" "$theirsQuiet")"
    [ "$baseDevice" != nan ] && echo "baseline / qlcplus: first window, family decided $(ratio "$baseDevice" "$theirs");" \
        "start-up work over $(ratio "$baseQuiet" "$theirsQuiet")"
else
    echo "(qlcplus is not installed: absolute times only)"
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
exit 0
