#!/bin/bash
# Turns one terminal's results of tools/terminal-matrix.sh into an end-to-end case folder: the
# bytes that terminal really sent for each key, captured on the key mapping screen as the
# matrix run did (Enter, the key's bytes, Ctrl-Up as the fence, then Down, or Right and Up to
# the top of the next column, to the next key directive).
#
# usage: tools/matrix-case.sh MATRIXDIR/TERMINAL CASEDIR
# Writes CASEDIR/keys, CASEDIR/status and CASEDIR/env (when ENV is set, "NAME=value" lines).
# out.ini is left to the caller: take it from a run after checking it against keys.tsv.
set -euo pipefail
results=$1
case=$2
mkdir -p "$case"
slot=0
{
  echo F5
  while IFS=$'\t' read -r key name got bytes; do
    slot=$((slot + 1))
    echo Enter
    escaped=""
    for b in $bytes; do
      case $b in
        2[0-9a-f] | [3-6][0-9a-f] | 7[0-9a-e])
          if [ "$b" = 5c ] || [ "$b" = 20 ]; then escaped+="\\x$b"; else escaped+=$(printf "\\x$b"); fi
          ;;
        1b) escaped+='\e' ;;
        *) escaped+="\\x$b" ;;
      esac
    done
    case $bytes in "(nothing)") ;; *) echo "!bytes $escaped" ;; esac
    if [ "$bytes" = 1b ]; then echo '!sleep 200'; fi
    echo '!bytes \e[1;5A'
    # Right keeps the row, or the last row of a shorter column (17, 8, 12): Up to the top.
    case $slot in
      18) printf '%s\n' Right; printf 'Up\n%.0s' {1..16} ;;
      33 | 41) printf '%s\n' Right; printf 'Up\n%.0s' {1..7} ;;
      *) echo Down ;;
    esac
  done <"$results/keys.tsv"
  printf '%s\n' F5 Alt-S Enter Alt-X
} >"$case/keys"
echo 0 >"$case/status"
if [ -n "${ENV:-}" ]; then printf '%s\n' "$ENV" >"$case/env"; fi
