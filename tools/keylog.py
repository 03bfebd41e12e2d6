#!/usr/bin/env python3
"""Log what the terminal sends: raw mode for SECONDS, then the bytes in hex, one read a line.

usage: keylog.py OUTFILE SECONDS
"""
import os
import select
import sys
import termios
import time
import tty


def main():
    out, seconds = sys.argv[1], float(sys.argv[2])
    fd = sys.stdin.fileno()
    saved = termios.tcgetattr(fd)
    tty.setraw(fd)
    lines = []
    try:
        end = time.monotonic() + seconds
        while (left := end - time.monotonic()) > 0:
            if select.select([fd], [], [], left)[0]:
                lines.append(os.read(fd, 1024).hex(" "))
    finally:
        termios.tcsetattr(fd, termios.TCSAFLUSH, saved)
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


main()
