#!/usr/bin/env bash
# Builds and runs every test: the plain tree (GCC, asserts on), the file layer's complexity
# bound, the tree under AddressSanitizer and UndefinedBehaviorSanitizer, the release build, the
# tests again built with clang, the fuzz targets for a bounded time, and the format check.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/install-deps.sh"

cmake -S "$top" -B "$top/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build "$top/build-test" -j"$jobs"
ctest --test-dir "$top/build-test" --output-on-failure -j"$jobs"

# No function of the file layer past a cognitive complexity of 40.
clang-tidy -p "$top/build-test" --quiet --warnings-as-errors='*' \
  --checks='-*,readability-function-cognitive-complexity' \
  --config='{CheckOptions: [{key: readability-function-cognitive-complexity.Threshold, value: 40}]}' \
  "$top"/src/inifile/*.cc

cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZEL_SANITIZE=ON
cmake --build "$top/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$top/build-asan" --output-on-failure -j"$jobs"

# The release build that the run command and the package use must compile too.
cmake -S "$top" -B "$top/build-release" -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF
cmake --build "$top/build-release" -j"$jobs"
"$top/build-release/src/zel" --version

# The same tests built with clang (debug, asserts on), with the libFuzzer targets, which then
# run for a bounded time.
cmake -S "$top" -B "$top/build-fuzz" -DCMAKE_BUILD_TYPE=Debug -DZEL_FUZZ=ON -DZEL_TESTS=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build "$top/build-fuzz" -j"$jobs"
ctest --test-dir "$top/build-fuzz" --output-on-failure -j"$jobs"
"$top/tests/fuzz/run_all.sh" "$top/build-fuzz" 15

"$top/scripts/check-format.sh"
echo "All tests passed."
