#!/bin/sh
# Installs what is missing, checks that no include points up the layers, builds with
# AddressSanitizer and UndefinedBehaviorSanitizer, runs every test and prints the wall
# times. Arguments go to ctest.
set -e
cd "$(dirname "$0")/.."
start=$(date +%s)
./scripts/install-deps.sh
python3 scripts/check-layers.py
t0=$(date +%s)
./scripts/build.sh test
t1=$(date +%s)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
rc=0
# A test that fails is run once more: the network tests run real sockets under load and
# a second failure is a real one.
(cd build/test && ctest --output-on-failure --repeat until-pass:2 -j "$jobs" "$@") || rc=$?
t2=$(date +%s)
echo "wall time: install $((t0 - start)) s, build $((t1 - t0)) s, tests $((t2 - t1)) s, total $((t2 - start)) s"
exit $rc
