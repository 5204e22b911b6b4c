#!/bin/sh
# Runs the whole test command PASSES times (default 5) on two cores (default 0,1) while a
# busy loop holds each of them, and stops at the first failing pass: a test that leans on
# timing fails here long before it fails on someone else's machine.
# Usage: scripts/test-under-load.sh [PASSES] [CORE,CORE]
set -e
cd "$(dirname "$0")/.."
passes=${1:-5}
cores=${2:-0,1}
first=${cores%%,*}
second=${cores#*,}
./scripts/install-deps.sh
./scripts/build.sh test
taskset -c "$first" sh -c 'while :; do :; done' &
busy1=$!
taskset -c "$second" sh -c 'while :; do :; done' &
busy2=$!
# A busy loop already gone is no failure of the tests.
trap 'kill "$busy1" "$busy2" 2>/dev/null || :' EXIT
pass=1
while [ "$pass" -le "$passes" ]; do
    start=$(date +%s)
    if ! JOBS=2 taskset -c "$cores" ./scripts/test.sh; then
        echo "pass $pass of $passes failed under load on cores $cores"
        exit 1
    fi
    echo "pass $pass of $passes passed under load on cores $cores in $(($(date +%s) - start)) s"
    pass=$((pass + 1))
done
