# Shell functions for driving zel in a real terminal emulator on a private X display.
# Sourced by tools/screenshots.sh and tools/terminal-matrix.sh; needs Xvfb, xdotool, xwininfo
# and ImageMagick's import.
#
#   xs_start_display            start Xvfb, export DISPLAY
#   xs_start_terminal KIND CMD  start KIND (xterm, urxvt, kitty) running CMD, 80x50; sets XS_WINDOW
#   xs_keys KEY...              press keys (xdotool names, e.g. F5 alt+s ctrl+Return), 0.3 s apart
#   xs_capture FILE             PNG of the terminal window
#   xs_stop                     end everything xs_* started (by process id)

XS_PIDS=""
XS_WINDOW=""
XS_FONT="DejaVu Sans Mono"
XS_FONT_SIZE=${XS_FONT_SIZE:-10}
XS_KEY_DELAY=${XS_KEY_DELAY:-0.3}

xs_start_display() {
  xs_fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$xs_fd_file" 2>/dev/null &
  XS_PIDS="$XS_PIDS $!"
  for _ in $(seq 100); do
    [ -s "$xs_fd_file" ] && break
    sleep 0.05
  done
  DISPLAY=":$(head -n1 "$xs_fd_file")"
  export DISPLAY
  rm -f "$xs_fd_file"
}

# The terminal runs CMD (one shell command line) with TERM as the terminal itself sets it.
xs_start_terminal() {
  local kind=$1
  shift
  case $kind in
    xterm)
      xterm ${XS_XTERM_RESOURCE:+-xrm "$XS_XTERM_RESOURCE"} -geometry 80x50+0+0 -b 0 -fa "$XS_FONT" -fs "$XS_FONT_SIZE" -bg black -fg grey \
        -xrm 'XTerm*allowWindowOps: true' -xrm 'XTerm*eightBitInput: true' \
        -title zel-xterm -e sh -c "$1" &
      ;;
    urxvt)
      urxvt ${XS_URXVT_OPTIONS:-} -geometry 80x50+0+0 -b 0 +sb -fn "xft:$XS_FONT:size=$XS_FONT_SIZE" -bg black -fg grey \
        -title zel-urxvt -e sh -c "$1" &
      ;;
    kitty)
      LIBGL_ALWAYS_SOFTWARE=1 kitty --config NONE -o font_family="$XS_FONT" \
        -o font_size="$XS_FONT_SIZE" -o initial_window_width=80c -o initial_window_height=50c \
        -o remember_window_size=no -o window_padding_width=0 -o placement_strategy=top-left \
        -o enable_audio_bell=no -o background=black -o foreground=grey \
        -o update_check_interval=0 -T zel-kitty sh -c "$1" &
      ;;
    *)
      echo "xs_start_terminal: unknown terminal $kind" >&2
      return 1
      ;;
  esac
  XS_PIDS="$XS_PIDS $!"
  XS_WINDOW=""
  for _ in $(seq 200); do
    XS_WINDOW=$(xdotool search --onlyvisible --name "^zel-$kind" 2>/dev/null | head -n1) || true
    [ -n "$XS_WINDOW" ] && break
    sleep 0.05
  done
  [ -n "$XS_WINDOW" ] || { echo "xs_start_terminal: no $kind window" >&2; return 1; }
  xdotool windowmove "$XS_WINDOW" 0 0 2>/dev/null || true
  xdotool mousemove --window "$XS_WINDOW" 20 20 windowfocus --sync "$XS_WINDOW" 2>/dev/null || true
  sleep 1
}

xs_keys() {
  local xs_key
  for xs_key in "$@"; do
    xdotool key --clearmodifiers "$xs_key"
    sleep "$XS_KEY_DELAY"
  done
}

xs_type() {
  xdotool type --delay 30 "$1"
}

xs_capture() {
  sleep 0.5
  import -silent -window "$XS_WINDOW" "png:$1"
}

xs_resize_cells() {  # columns rows (xterm-style window ops; the terminal must allow them)
  printf '\033[8;%s;%st' "$2" "$1"
}

xs_stop() {
  for pid in $XS_PIDS; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in $XS_PIDS; do
    wait "$pid" 2>/dev/null || true
  done
  XS_PIDS=""
}

# A drive-C folder with c:\4dos\4dos.ini: a configuration as a user of the shell might keep it.
# With "nokeys" as the second argument the file binds no keys.
xs_write_fixture() {
  mkdir -p "$1/4DOS"
  {
    printf '%s\r\n' \
      '; 4DOS.INI of the workshop PC' \
      '[Primary]' \
      '4StartPath=C:\4DOS' \
      'InstallPath=C:\4DOS' \
      'HelpPath=C:\4DOS\HELP' \
      'History=2048' \
      'DirHistory=512' \
      'Environment=1024' \
      'Alias=4096' \
      'Swapping=XMS, EMS, D:\TEMP' \
      'UMBLoad=Yes' \
      'UMBEnvironment=Yes' \
      'LocalAliases=No' \
      'BatchEcho=No' \
      'BeepFreq=880' \
      'CDDWinLeft=8' \
      'CDDWinWidth=64' \
      'EditMode=Insert' \
      'HistMin=3' \
      'HistLogName=C:\LOGS\HIST.LOG' \
      'Printer=LPT2' \
      'BrightBG=Yes' \
      'StdColors=15 On 1' \
      'InputColors=14 On 1' \
      'ListColors=0 On 7' \
      'ListStatBarColors=15 On 4' \
      'PopupWinColors=15 On 3' \
      'SelectColors=11 On 1' \
      'SelectStatBarColors=0 On 3' \
      'CDDWinColors=15 On 5' \
      'ColorDir=EXE COM BAT BTM:BRIGHT RED;DIRS:BRIGHT WHITE ON BLUE;TXT DOC INI CFG:GREEN;ZIP ARJ LZH RAR:BRIGHT MAGENTA;C CPP H ASM PAS:BRIGHT CYAN;BAK OLD TMP $$$:BRIGHT BLACK;HIDDEN SYSTEM:RED ON WHITE'
    [ "${2:-}" = nokeys ] || printf '%s\r\n' \
      'Backspace=Ctrl-H' \
      'BeginLine=Home' \
      'EndLine=End' \
      'WordLeft=Ctrl-Left' \
      'WordRight=Ctrl-Right' \
      'DelWordLeft=Ctrl-Bksp' \
      'AddFile=F10' \
      'NextFile=F8' \
      'PrevFile=Shift-F8' \
      'Help=F1' \
      'PopupWinBegin=Ctrl-PgUp' \
      'PopupWinEnd=Ctrl-PgDn' \
      'ListFind=F' \
      'ListFindReverse=Ctrl-F' \
      'ListExit=Esc' \
      'ListHex=X'
    printf '%s\r\n' \
      '[Secondary]' \
      'History=1024' \
      'StdColors=7' \
      'BrightBG=No'
  } >"$1/4DOS/4DOS.INI"
}
