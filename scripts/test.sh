#!/bin/sh
# Installs what is missing, checks that no include points up the layers, builds with
# AddressSanitizer and UndefinedBehaviorSanitizer, checks that the changed files compile
# on their own, runs every test and prints the wall times. Arguments go to ctest.
set -e
cd "$(dirname "$0")/.."
start=$(date +%s)
./scripts/install-deps.sh
python3 scripts/check-layers.py
t0=$(date +%s)
./scripts/build.sh test
# What the unity batches hide: a changed file that compiles only beside its neighbours.
python3 scripts/check-includes.py build/test
t1=$(date +%s)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# The touch-panel views draw with OpenGL, which the offscreen platform gets from Mesa
# only under an X server: one virtual X server for the whole run, on a free display.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
waited=0
while [ ! -s "$displayfile" ] && kill -0 "$xvfb" 2>/dev/null && [ "$waited" -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
if [ ! -s "$displayfile" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(cat "$displayfile")"
export DISPLAY

rc=0
# Every run starts with no program of ours listed in the tests' registry files: a run cut
# short (or an earlier build's) may have left its programs' logins and logoffs there.
find build/test/tests/home -name 'NvDesigner-controllers.json*' -type f -delete 2>/dev/null || :
# Every test runs once: a failure, intermittent or not, is a fault to find.
(cd build/test && ctest --output-on-failure -j "$jobs" "$@") || rc=$?
t2=$(date +%s)
echo "wall time: install $((t0 - start)) s, build $((t1 - t0)) s, tests $((t2 - t1)) s, total $((t2 - start)) s"
exit $rc
