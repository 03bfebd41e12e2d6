#!/usr/bin/env bash
# Builds zel and runs it on the INI file given (or the default path).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" >&2
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF >/dev/null
cmake --build "$top/build" --target zel -j"$(nproc)" >/dev/null
exec "$top/build/src/zel" "$@"
