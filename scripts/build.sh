#!/bin/sh
# Configures and builds one flavour of NvDesigner. Usage: build.sh release|test [extra cmake args]
set -e
cd "$(dirname "$0")/.."
flavour=${1:-release}
shift || true
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# Relative paths in the cache key, so separate checkouts share one cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
# The test executables use precompiled headers, which ccache caches only with these.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

case "$flavour" in
    release)
        dir=build/release
        args="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DNV_BUILD_TESTS=OFF"
        ;;
    test)
        # Sanitized and unoptimised: the optimiser took more than half of the sanitized
        # compile, and without it the tests run only about a seventh slower. clang builds
        # the sanitized code in about two thirds of gcc's time.
        dir=build/test
        args="-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_C_FLAGS_DEBUG=-O0 -DNV_SANITIZE=ON -DNV_BUILD_TESTS=ON"
        ;;
    *)
        echo "usage: $0 release|test" >&2
        exit 2
        ;;
esac

if [ ! -f "$dir/build.ninja" ]; then
    # shellcheck disable=SC2086
    cmake -S . -B "$dir" -G Ninja $args "$@"
elif [ $# -gt 0 ]; then
    cmake "$dir" "$@"
fi
cmake --build "$dir" -j "$jobs"
