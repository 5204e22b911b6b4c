#!/bin/sh
# Runs the whole test command PASSES times (default 5) on two cores (default 0,1) while a
# busy loop holds each of them, and stops at the first failing pass: a test that leans on
# timing fails here long before it fails on someone else's machine.
# A failing pass's output, and the log in which CTest keeps every test's own lines, are
# kept outside the checkout (in TMPDIR, else /tmp), so that a failure can be read after
# the clone has gone; the script names both files.
# Usage: scripts/test-under-load.sh [PASSES] [CORE,CORE]
set -e
cd "$(dirname "$0")/.."
passes=${1:-5}
cores=${2:-0,1}
first=${cores%%,*}
second=${cores#*,}
logs=${TMPDIR:-/tmp}
stamp=$(date +%Y%m%d-%H%M%S)
./scripts/install-deps.sh
./scripts/build.sh test
taskset -c "$first" sh -c 'while :; do :; done' &
busy1=$!
taskset -c "$second" sh -c 'while :; do :; done' &
busy2=$!
status=$(mktemp)
# A busy loop already gone is no failure of the tests.
trap 'kill "$busy1" "$busy2" 2>/dev/null || :; rm -f "$status"' EXIT
pass=1
while [ "$pass" -le "$passes" ]; do
    start=$(date +%s)
    log="$logs/nvdesigner-under-load-$stamp-pass$pass.log"
    # Shown as it runs and written to the log; the status file carries the test command's
    # exit code past the pipe.
    { JOBS=2 taskset -c "$cores" ./scripts/test.sh 2>&1 && echo 0 >"$status" || echo $? >"$status"; } | tee "$log"
    if [ "$(cat "$status")" != 0 ]; then
        tests="$logs/nvdesigner-under-load-$stamp-pass$pass-tests.log"
        cp build/test/Testing/Temporary/LastTest.log "$tests" 2>/dev/null || tests="(none: CTest did not run)"
        echo "pass $pass of $passes failed under load on cores $cores"
        echo "its output: $log"
        echo "every test's own lines: $tests"
        exit 1
    fi
    rm -f "$log"
    echo "pass $pass of $passes passed under load on cores $cores in $(($(date +%s) - start)) s"
    pass=$((pass + 1))
done
