#!/usr/bin/env bash
# Runs every fuzz target of a build for the given number of seconds over its checked-in
# seed corpus (tests/fuzz/seeds/<target>/, never modified); fails on any finding.
# Usage: tests/fuzz/run_all.sh <build-dir> <seconds-per-target>
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 <build-dir> <seconds-per-target>" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

targets=$(find "$build/tests/fuzz" -maxdepth 1 -type f -name '*_fuzz' -perm -u+x | sort)
if [ -z "$targets" ]; then
  echo "no fuzz targets in $build/tests/fuzz (build the zel_fuzz_all target)" >&2
  exit 1
fi
failed=0
for target in $targets; do
  name=$(basename "$target")
  seeds="$here/seeds/$name"
  mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$work/$name/artifacts/")
  [ -f "$here/$name.dict" ] && args+=(-dict="$here/$name.dict")
  corpora=("$work/$name/corpus")
  [ -d "$seeds" ] && corpora+=("$seeds")
  echo "== $name: ${seconds}s"
  if ! "$target" "${args[@]}" "${corpora[@]}" >"$work/$name/log" 2>&1; then
    failed=1
    echo "FINDING in $name:" >&2
    tail -n 60 "$work/$name/log" >&2
    for artifact in "$work/$name/artifacts/"*; do
      [ -f "$artifact" ] && cp "$artifact" "$build/" && echo "input kept: $build/$(basename "$artifact")" >&2
    done
  else
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done )' "$work/$name/log" || true
  fi
done
exit $failed
