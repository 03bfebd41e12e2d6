// Placeholder until the start-up sequence lands.
#include "shell/startup.h"

namespace zel {

int RunFromCommandLine(int, char**) { return 0; }

}  // namespace zel
