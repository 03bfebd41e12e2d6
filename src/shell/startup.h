// The program from its command line: --help, --version, or the editor on an INI file.
#pragma once

namespace zel {

// Installs the terminal backend and runs the start-up sequence and the main loop.
int RunFromCommandLine(int argc, char** argv);

}  // namespace zel
