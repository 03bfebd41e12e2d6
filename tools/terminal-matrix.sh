#!/bin/bash
# Runs zel for real in xterm, rxvt-unicode, kitty and tmux (inside xterm, with and without
# extended-keys) on a private Xvfb display and records, for each terminal, what reached the
# program: every key of the list below is captured on the key mapping screen (Enter, the key)
# into its own key directive, the file is saved, and the saved names are compared with what the
# key is called. Ctrl-Up follows every key as a fence (see below). Also: screenshots of the start-up screen, the size notice after a shrink and the
# repaint after growing back, the exit, the termios state before and after, and the bytes the
# terminal sends for a few keys before zel starts and after it ended (they must be the same).
#
# usage: tools/terminal-matrix.sh [OUTDIR] [TERMINAL...]    (default: /tmp/zel-matrix, all)
# Results: OUTDIR/<terminal>/keys.tsv (xdotool key, expected name, captured name, bytes sent),
# OUTDIR/summary.txt, PNGs next to them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/zel-matrix}
shift || true
terminals=${*:-xterm urxvt kitty tmux tmux-ext}
build=${ZEL_BUILD_DIR:-$root/build-terminals}
. "$root/tools/xsession.sh"

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DZEL_TESTS=OFF >/dev/null
cmake --build "$build" --target zel -j4 >/dev/null
zel=$build/src/zel
mkdir -p "$out"

# xdotool key, the name the key-name table gives it ("-": the table has no name for it).
# One key per key directive, in the order of the key mapping screen's four columns (18, 15, 8, 11).
keys='F1 F1
F2 F2
F3 F3
F4 F4
F5 F5
F6 F6
F7 F7
F8 F8
F9 F9
F10 F10
F11 F11
F12 F12
shift+F1 Shift-F1
ctrl+F1 Ctrl-F1
alt+F1 Alt-F1
shift+F5 Shift-F5
ctrl+F5 Ctrl-F5
alt+F5 Alt-F5
shift+F12 Shift-F12
ctrl+F12 Ctrl-F12
alt+F12 Alt-F12
alt+a Alt-A
alt+s Alt-S
alt+x Alt-X
alt+z Alt-Z
ctrl+j Ctrl-J
alt+1 Alt-1
ctrl+Left Ctrl-Left
ctrl+Right Ctrl-Right
ctrl+Up -
ctrl+Down -
ctrl+Home Ctrl-Home
ctrl+End Ctrl-End
ctrl+Prior Ctrl-PgUp
ctrl+Next Ctrl-PgDn
ctrl+Delete Ctrl-Del
ctrl+Insert Ctrl-Ins
ctrl+Return Ctrl-Enter
shift+Tab Shift-Tab
ctrl+Tab Ctrl-Tab
ctrl+BackSpace Ctrl-Bksp
alt+BackSpace Alt-Bksp
ctrl+a Ctrl-A
Escape Esc
BackSpace Bksp
Return Enter
Tab Tab
Home Home
End End
Up Up
Delete Del
Prior PgUp'
directives='Backspace BeginLine Del DelToBeginning DelToEnd DelWordLeft DelWordRight Down EndLine
EraseLine ExecLine Ins Left NormalKey Right Up WordLeft WordRight AddFile AliasExpand
CommandEscape DelHistory EndHistory Help LineToEnd LFNToggle NextFile NextHistory NormalEditKey
PopFile PrevFile PrevHistory SaveHistory DirWinOpen HistWinOpen NormalPopupKey PopupWinBegin
PopupWinDel PopupWinEdit PopupWinEnd PopupWinExec ListExit ListFind ListFindReverse ListHex
ListHighBit ListInfo ListNext ListPrevious ListPrint ListWrap NormalListKey'
probe_keys='ctrl+a alt+a F1 ctrl+Return shift+Tab'

wait_for() {  # file, seconds
  for _ in $(seq $(($2 * 20))); do
    [ -e "$1" ] && return 0
    sleep 0.05
  done
  echo "timeout waiting for $1" >&2
  return 1
}

wait_for_text() {  # file, text, seconds
  for _ in $(seq $(($3 * 20))); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "timeout waiting for '$2' in $1" >&2
  return 1
}

size_of() { stat -c %s "$1" 2>/dev/null || echo 0; }

run_terminal() {
  local kind=$1 dir=$out/$1 outer=$1
  rm -rf "$dir"
  mkdir -p "$dir"
  xs_write_fixture "$dir/c" nokeys
  cat >"$dir/run.sh" <<WRAP
cd '$dir'
export ZEL_DRIVE_C='$dir/c'
echo "TERM=\$TERM COLORTERM=\${COLORTERM:-}" >env.txt
touch before.ready
python3 '$root/tools/keylog.py' before.hex 6
script -qef -I in.log -O out.log -c "stty -g >stty-before; sh -c 'echo \\\$\\\$ >zel.pid; exec $zel'; echo \\\$? >status; stty -g >stty-after"
touch after.ready
python3 '$root/tools/keylog.py' after.hex 4
touch finished
exec sleep 600
WRAP
  local command="sh '$dir/run.sh'"
  case $kind in
    urxvt)
      # Its searchable-scrollback extension takes Alt-S (and the keys after it) for itself.
      XS_URXVT_OPTIONS='-pe -searchable-scrollback'
      ;;
    tmux | tmux-ext)
      outer=xterm
      # tmux cannot pass the program's request for Alt as an Esc prefix on to xterm, whose
      # default is to send Alt-a as the character á: tmux users set metaSendsEscape.
      XS_XTERM_RESOURCE='XTerm*metaSendsEscape: true'
      printf '%s\n' 'set -g status off' 'set -g default-terminal tmux-256color' >"$dir/tmux.conf"
      if [ "$kind" = tmux-ext ]; then
        printf '%s\n' 'set -s extended-keys on' "set -as terminal-features 'xterm*:extkeys'" \
          >>"$dir/tmux.conf"
      fi
      command="tmux -L zel-matrix-$kind -f '$dir/tmux.conf' new-session -x 80 -y 50 \"sh '$dir/run.sh'\""
      ;;
  esac
  xs_start_display
  xs_start_terminal "$outer" "$command"
  wait_for "$dir/before.ready" 20
  sleep 0.7
  xs_keys $probe_keys
  wait_for_text "$dir/out.log" 'Pri/Sec' 20
  sleep 1.5
  xs_capture "$dir/start.png"
  xs_keys F5
  xs_capture "$dir/keymap.png"
  local slot=0 key name group_end=" 18 33 41 "
  : >"$dir/keys.raw"
  while read -r key name; do
    slot=$((slot + 1))
    xs_keys Return
    local before
    before=$(size_of "$dir/in.log")
    xdotool key --clearmodifiers "$key"
    sleep 0.8
    if [ "$key" = Escape ]; then sleep 1; fi
    local sent
    sent=$(tail -c +$((before + 1)) "$dir/in.log" | od -An -tx1 | tr -s ' \n' ' ' | sed 's/^ //;s/ $//')
    [ -n "$sent" ] || sent="(nothing)"
    # Ctrl-Up has no name: it ends a capture that is still waiting (the terminal kept the key,
    # or the program dropped what it sent) without a row, and the directive window ignores it.
    xs_keys ctrl+Up
    printf '%s\t%s\t%s\t%s\n' "$slot" "$key" "$name" "$sent" >>"$dir/keys.raw"
    case $group_end in *" $slot "*) xs_keys Right ;; *) xs_keys Down ;; esac
  done <<<"$keys"
  xs_capture "$dir/captured.png"
  xs_keys F5 alt+s
  sleep 1
  xs_keys Return
  local geometry width height
  geometry=$(xdotool getwindowgeometry "$XS_WINDOW" | sed -n 's/.*Geometry: //p')
  width=${geometry%x*} height=${geometry#*x}
  xdotool windowsize "$XS_WINDOW" $((width * 3 / 4)) $((height / 2))
  sleep 1
  xs_capture "$dir/small.png"
  xdotool windowsize "$XS_WINDOW" "$width" "$height"
  sleep 1
  xs_capture "$dir/regrown.png"
  xs_keys alt+x
  wait_for "$dir/after.ready" 10 || true
  sleep 0.7
  xs_capture "$dir/exit.png"
  xs_keys $probe_keys
  wait_for "$dir/finished" 10 || true
  xs_stop
  XS_XTERM_RESOURCE="" XS_URXVT_OPTIONS=""
  # A zel that did not end keeps script's pseudo-terminal alive: end it.
  if [ -s "$dir/zel.pid" ] && kill "$(cat "$dir/zel.pid")" 2>/dev/null; then echo "zel did not end" >"$dir/left-running"; fi
  if [ "${kind#tmux}" != "$kind" ]; then tmux -L "zel-matrix-$kind" kill-server 2>/dev/null || true; fi

  # The names that were saved, by key directive.
  local ini
  ini=$(find "$dir/c" -maxdepth 2 -iname 4dos.ini | head -n1)
  : >"$dir/keys.tsv"
  local i=0 d
  for d in $directives; do
    i=$((i + 1))
    local got
    got=$(sed -n '/^\[Secondary\]/q;p' "$ini" | tr -d '\r' |
      sed -n "s/^$d = \([^ ]*\) .*/\1/p" | head -n1)
    awk -F'\t' -v i="$i" -v got="${got:--}" 'BEGIN{OFS="\t"} $1==i {print $2, $3, got, $4}' \
      "$dir/keys.raw" >>"$dir/keys.tsv"
  done
  {
    echo "== $kind ($(cat "$dir/env.txt" 2>/dev/null))"
    echo "exit status: $(cat "$dir/status" 2>/dev/null || echo none)"
    if cmp -s "$dir/stty-before" "$dir/stty-after"; then echo "termios: restored"; else echo "termios: DIFFERENT"; fi
    if cmp -s "$dir/before.hex" "$dir/after.hex"; then echo "keys after exit: as before"; else
      echo "keys after exit: DIFFERENT"; echo " before: $(tr '\n' '|' <"$dir/before.hex")"
      echo " after:  $(tr '\n' '|' <"$dir/after.hex")"; fi
    awk -F'\t' '$2==$3 {ok++} $2!=$3 {bad++; printf "  %-16s want %-11s got %-11s bytes %s\n", $1, $2, $3, $4}
      END {printf "keys as named: %d of %d\n", ok, ok + bad}' "$dir/keys.tsv"
  } | tee "$dir/summary.txt"
}

for t in $terminals; do
  run_terminal "$t" || echo "== $t: run failed" | tee "$out/$t/summary.txt"
done
cat "$out"/*/summary.txt >"$out/summary.txt"
