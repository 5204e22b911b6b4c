#!/bin/sh
# Start-up time: exec to the first window drawn, NvDesigner beside Debian's qlcplus (the
# field's open peer) when it is installed, on a virtual X server of its own. Runs alternate
# between the two programs; each NvDesigner run has fresh user folders (no recovery offer).
# Prints every run, the medians, their ratio and the load average.
#
# Usage: bench/startup.sh [runs] [build dir]   (defaults: 11, build/release)
# Environment: CORES (default 6,7) pins both programs and the X server; NV_BINARY overrides
# the program; NV_BASELINE names another build's bin/NvDesigner measured in the same runs.
# Needs a build with -DNV_BUILD_BENCH=ON (bench_firstwindow) and Xvfb.
set -e
cd "$(dirname "$0")/.."
runs=${1:-11}
build=${2:-build/release}
cores=${CORES:-6,7}
program=${NV_BINARY:-$build/bin/NvDesigner}
probe=$build/bench/bench_firstwindow
[ -x "$probe" ] || { echo "missing $probe: build with -DNV_BUILD_BENCH=ON" >&2; exit 2; }
[ -x "$program" ] || { echo "missing $program" >&2; exit 2; }
peer=$(command -v qlcplus || true)
baseline=${NV_BASELINE:-}

work=$(mktemp -d)
display=":$((50 + $$ % 200))"
taskset -c "$cores" Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT INT TERM
sleep 1
export DISPLAY="$display"

# One run: the time to the first drawn window in ms, or nothing when it failed.
measure() {
    run_home="$work/home-$1-$2"
    mkdir -p "$run_home"
    HOME="$run_home" XDG_CONFIG_HOME="$run_home/config" XDG_DATA_HOME="$run_home/data" \
        XDG_CACHE_HOME="$run_home/cache" XDG_RUNTIME_DIR="$run_home" \
        taskset -c "$cores" "$probe" --timeout 60 "$3" 2>/dev/null | awk '/^map/ { print $4 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%4s %14s %14s %14s\n" run "NvDesigner ms" "qlcplus ms" "baseline ms"
i=1
while [ "$i" -le "$runs" ]; do
    ours=$(measure nv "$i" "$program")
    theirs=""
    [ -n "$peer" ] && theirs=$(measure qlc "$i" "$peer")
    before=""
    [ -n "$baseline" ] && before=$(measure base "$i" "$baseline")
    printf "%4s %14s %14s %14s\n" "$i" "${ours:--}" "${theirs:--}" "${before:--}"
    [ -n "$ours" ] && echo "$ours" >>"$work/ours"
    [ -n "$theirs" ] && echo "$theirs" >>"$work/theirs"
    [ -n "$before" ] && echo "$before" >>"$work/before"
    i=$((i + 1))
done
ours=$(median <"$work/ours")
[ -s "$work/before" ] && printf "baseline median %s ms\n" "$(median <"$work/before")"
if [ -n "$peer" ] && [ -s "$work/theirs" ]; then
    theirs=$(median <"$work/theirs")
    printf "%4s %14s %14s   NvDesigner / qlcplus = %s\n" med "$ours" "$theirs" \
        "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')"
else
    printf "%4s %14s   (qlcplus is not installed: absolute time only)\n" med "$ours"
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
