#!/usr/bin/env bash
# Installs what is missing, builds, then starts the game or runs the tests.
#   ./setup.sh [game options]   build the game alone and play
#   ./setup.sh test             build everything and run the whole test suite
#   ./setup.sh sanitize         the whole suite under AddressSanitizer and UBSan
#                               (own build folder build-sanitize/)
#   ./setup.sh fuzz [SECONDS]   build the fuzz targets with clang's libFuzzer and
#                               run each for SECONDS (default 60; build-fuzz/)
# CMAKE_BUILD_PARALLEL_LEVEL caps the build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"

mode=play
case "${1:-}" in
  test | sanitize | fuzz) mode=$1 ;;
esac

# What the game needs to build and run.
packages=(
  build-essential cmake pkg-config ccache python3
  libsdl2-dev libcairo2-dev libpango1.0-dev libfontconfig-dev libsodium-dev
  fonts-dejavu-core fonts-wqy-microhei fonts-noto-color-emoji
)
case $mode in
  # The tests: GoogleTest, the benchmark library, a hidden X server with a
  # key sender for the whole-program tests, and the locale sources for the
  # test that reads numbers under a German locale.
  test | sanitize) packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool locales) ;;
  # libFuzzer and the sanitizer runtimes come with clang's runtime package.
  fuzz) packages+=(clang libclang-rt-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Tests draw through SDL's software renderer on its dummy display, silently.
test_display() { export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software; }

# Sanitizer reports end the process with an error, so any report fails its
# test; leaks inside system libraries are suppressed (see the file).
sanitizer_options() {
  export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0"
}

# Each test program once more as one process, its tests in a random order
# (a failure names the seed that repeats it), up to $jobs programs at once:
# a test that leans on state another test left behind shows here.
shuffled_runs() {
  local dir=$1 failed=() names=() name seed rc limit=2400 grace=30
  mkdir -p "$dir/shuffled"
  for program in "$dir"/tarrowby_*_tests; do
    name=$(basename "$program")
    names+=("$name")
    seed=$((RANDOM % 99999 + 1))
    echo "$seed" >"$dir/shuffled/$name.seed"
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    (
      rc=0
      # A hung program gets SIGTERM at the limit, which names the test it was
      # in (test_main.cpp); one that does not end on it is killed.
      timeout --kill-after="$grace" "$limit" "$program" --gtest_shuffle --gtest_random_seed="$seed" \
        --gtest_brief=1 >"$dir/shuffled/$name.log" 2>&1 || rc=$?
      echo "$rc" >"$dir/shuffled/$name.rc"
    ) &
  done
  wait
  for name in "${names[@]}"; do
    rc=$(cat "$dir/shuffled/$name.rc" 2>/dev/null || echo none)
    if [ "$rc" = 0 ]; then
      echo "shuffled: $name passed"
    else
      echo "shuffled: $name FAILED with --gtest_shuffle --gtest_random_seed=$(cat "$dir/shuffled/$name.seed") ($dir/shuffled/$name.log):" >&2
      case $rc in
        124) echo "  still running after $limit s: ended by SIGTERM" >&2 ;;
        137) echo "  killed (SIGKILL): $grace s past the $limit s limit, or by the system" >&2 ;;
      esac
      grep -E 'FAILED|Failure|^Ended by SIG' "$dir/shuffled/$name.log" | head -n 20 >&2
      failed+=("$name")
    fi
  done
  if ((${#failed[@]})); then
    echo "shuffled: failures in ${failed[*]}" >&2
    return 1
  fi
}

case $mode in
  play)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs" --target tarrowby
    exec ./build/tarrowby "$@"
    ;;
  test)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs"
    test_display
    # Each program whole and shuffled first, so that ctest's summary of every
    # test closes the output; a failure of either fails the command.
    shuffled=0
    shuffled_runs build || shuffled=$?
    ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
    exit "$shuffled"
    ;;
  sanitize)
    sanitizer_options
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_SANITIZE=ON >/dev/null
    cmake --build build-sanitize -j "$jobs"
    test_display
    exec ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --timeout 900
    ;;
  fuzz)
    seconds=${2:-60}
    if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds < 1)); then
      echo "usage: ./setup.sh fuzz [SECONDS]" >&2
      exit 2
    fi
    sanitizer_options
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_FUZZ=ON >/dev/null
    cmake --build build-fuzz -j "$jobs" --target tarrowby_fuzzers
    mkdir -p build-fuzz/corpus build-fuzz/findings build-fuzz/logs
    # Each target in turn, up to $jobs at once; its corpus grows in
    # build-fuzz/corpus/NAME, a finding is kept in build-fuzz/findings/.
    run_one() {
      local name=$1 rc=0
      mkdir -p "build-fuzz/corpus/$name"
      "build-fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="build-fuzz/findings/$name-" -print_final_stats=1 \
        "build-fuzz/corpus/$name" "tests/fuzz/seeds/$name" >"build-fuzz/logs/$name.log" 2>&1 || rc=$?
      echo "$rc" >"build-fuzz/logs/$name.rc"
    }
    names=()
    for f in tests/fuzz/*_fuzz.cpp; do
      names+=("$(basename "$f" _fuzz.cpp)")
    done
    test_display
    for n in "${names[@]}"; do
      while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
      echo "fuzz: $n for $seconds s"
      rm -f "build-fuzz/logs/$n.rc"
      run_one "$n" &
    done
    wait
    failed=()
    for n in "${names[@]}"; do
      if [ "$(cat "build-fuzz/logs/$n.rc" 2>/dev/null)" = 0 ]; then
        runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/logs/$n.log" | tail -n 1 | cut -d' ' -f2)
        echo "fuzz: $n clean after ${runs:-?} runs"
      else
        echo "fuzz: $n FOUND A FAULT: build-fuzz/logs/$n.log, build-fuzz/findings/$n-*" >&2
        failed+=("$n")
      fi
    done
    if ((${#failed[@]})); then
      echo "fuzz: findings in ${failed[*]}" >&2
      exit 1
    fi
    echo "fuzz: ${#names[@]} targets, no finding"
    ;;
esac
