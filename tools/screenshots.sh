#!/bin/bash
# Screenshots of zel for the README: builds zel, writes a sample 4DOS.INI into a temporary
# drive-C folder, runs zel in an 80x50 xterm (DejaVu Sans Mono) on a private Xvfb display,
# drives it with xdotool and saves PNGs of the main screen, the key mapping screen, the ColorDir
# screen and the colour chooser.
#
# usage: tools/screenshots.sh [OUTDIR]      (default: docs/screenshots)
# Needs: xvfb xterm xdotool x11-utils imagemagick fonts-dejavu-core (Debian packages).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/screenshots}
build=${ZEL_BUILD_DIR:-$root/build-terminals}
. "$root/tools/xsession.sh"

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DZEL_TESTS=OFF >/dev/null
cmake --build "$build" --target zel -j4 >/dev/null
mkdir -p "$out"
work=$(mktemp -d)
trap 'xs_stop; rm -rf "$work"' EXIT
xs_write_fixture "$work/c"

xs_start_display
xs_start_terminal xterm "COLORTERM=truecolor ZEL_DRIVE_C='$work/c' '$build/src/zel'; touch '$work/ended'; sleep 60"
sleep 1.5

shot() {  # name: the window, cut to the 80 x 50 cells, as a small palette PNG
  xs_capture "$work/$1.png"
  convert "$work/$1.png" -strip +dither -colors 64 "PNG8:$out/$1.png"
}

xs_keys Down Down Down Down Down
shot main-screen
xs_keys F5 Right Down Down
shot key-mapping
xs_keys F5 F6 Down Down Right
shot colordir
xs_keys F6 Right Right Right End Return
xs_keys Up Up Right
shot choose-color
xs_keys Return alt+x n
for _ in $(seq 50); do [ -e "$work/ended" ] && break; sleep 0.1; done
ls -l "$out"/*.png
