// The backend on a real terminal: raw mode, alternate screen, key protocols, diff flush,
// signals, and the restore on every exit path.
#pragma once

namespace zel {

// Creates the terminal backend over standard input and output and installs it (UseBackend).
// The terminal is taken over at SetTextMode(259) and given back at any exit.
void InstallTerminalBackend();

}  // namespace zel
