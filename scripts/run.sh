#!/usr/bin/env bash
# Builds zel and runs it on the INI file given, or on the default c:\4dos\4dos.ini.
# Without an argument and without ZEL_DRIVE_C, drive C is the folder drive-c/ of this
# checkout (created with its 4dos folder), so a fresh checkout opens the editor at once.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" --run >&2
echo "zel: configuring build/" >&2
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF >/dev/null
echo "zel: building on $(nproc) cores" >&2
# cmake's own progress lines ("[ 42%] Building CXX object ..."), one per step.
set +e
cmake --build "$top/build" --target zel -j"$(nproc)" | grep --line-buffered '^\[' >&2
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  echo "zel: the build failed (the compiler's messages are above)" >&2
  exit "$status"
fi
if [ $# -eq 0 ] && [ -z "${ZEL_DRIVE_C:-}" ]; then
  export ZEL_DRIVE_C="$top/drive-c"
  mkdir -p "$ZEL_DRIVE_C/4dos"
fi
exec "$top/build/src/zel" "$@"
