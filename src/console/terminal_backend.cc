// Placeholder until the terminal backend lands: keeps the silent backend.
#include "console/terminal_backend.h"

namespace zel {

void InstallTerminalBackend() {}

}  // namespace zel
