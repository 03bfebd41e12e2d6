#!/usr/bin/env bash
# Installs the Debian packages that are missing: with --run those that building and running
# the editor need, otherwise also those of the tests, the sanitizers and the format check.
set -euo pipefail
run_packages=(cmake g++ make)
test_packages=(pkg-config libgtest-dev libgmock-dev libvterm-dev clang libclang-rt-dev
               clang-format clang-tidy libbenchmark-dev)
packages=("${run_packages[@]}")
if [ "${1:-}" != "--run" ]; then
  packages+=("${test_packages[@]}")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}), then run this again." >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
# apt waits up to two minutes for a lock another apt or an automatic update holds.
apt_get() {
  local log
  log=$(mktemp)
  if ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 "$@" \
      2> >(tee "$log" >&2); then
    if grep -qiE "could not (get|open) lock|unable to acquire the dpkg frontend lock" "$log"; then
      echo "apt is locked by another process (an update or another install is running)." >&2
      echo "Wait for it to finish, then run this again." >&2
    fi
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
}
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
