#!/usr/bin/env bash
# One entry point for everything:
#   ./build.sh run    installs what is missing, builds the game and starts it
#   ./build.sh test   installs what is missing, builds with sanitizers and runs every test
#   ./build.sh bench  builds optimised and runs the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
          libgl-dev fonts-liberation2 libgtest-dev libgmock-dev
          libbenchmark-dev clang lld poppler-utils qt6-translations-l10n)

say() { printf '==> %s\n' "$*"; }

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "These packages are missing and sudo is not available: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

configure_and_build() {  # dir, extra cmake args...
  local dir=$1; shift
  say "Configuring in $dir"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  say "Building in $dir"
  cmake --build "$dir" -j "$(jobs)"
}

cmd=${1:-}
case "$cmd" in
  run)
    install_missing
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVR_TESTS=OFF
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "The game needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are empty). Start it from a desktop session." >&2
      exit 1
    fi
    say "Starting the game"
    exec ./build/src/app/vrtes35
    ;;
  test)
    install_missing
    # Line tables are enough for the sanitizers' stack traces, and half the size to compile and link.
    # clang compiles the sanitized build about twice as fast as g++.
    configure_and_build build-test -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVR_SANITIZE=ON -DVR_TESTS=ON -DVR_BENCH=ON
    say "Running every test (headless)"
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    # The test programs set the sanitizer's defaults of their own
    # (tests/support/test_main.cpp), for the programs they start too.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:intercept_tls_get_addr=0"
    # Two entries more than the cores: several entries spend much of their
    # time waiting on the programs they start or on a window's pace, and
    # their core would idle meanwhile.
    # The long entries start first: ctest orders by the durations of the last
    # run, and a fresh tree takes those of a reference run (tests/durations.txt;
    # refresh it from build-test/Testing/Temporary/CTestCostData.txt after a
    # whole run when entries are added or grow).
    costs=build-test/Testing/Temporary/CTestCostData.txt
    [ -f "$costs" ] || install -D -m 644 tests/durations.txt "$costs"
    ctest --test-dir build-test --output-on-failure -j "$(( $(jobs) + 2 ))" --timeout 600
    ;;
  bench)
    install_missing
    configure_and_build build-bench -DCMAKE_BUILD_TYPE=Release -DVR_TESTS=OFF -DVR_BENCH=ON
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    for b in build-bench/bench/bench_*; do if [ -f "$b" ] && [ -x "$b" ]; then "$b"; fi; done
    ;;
  *)
    echo "usage: ./build.sh run | test | bench" >&2
    exit 2
    ;;
esac
