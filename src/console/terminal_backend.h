// The backend on a real terminal: raw mode, alternate screen, key protocols, diff flush,
// signals, and the restore on every exit path.
#pragma once

namespace zel {

// Creates the terminal backend over standard input and output and installs it (UseBackend).
// The terminal is taken over at SetTextMode(259) and given back at any exit.
void InstallTerminalBackend();

// There is a terminal to draw on and read keys from: standard input is one and the
// controlling terminal can be opened.
bool HasTerminal();

}  // namespace zel
