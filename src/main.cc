// zel: the command line, the terminal backend, then the program.
#include "shell/startup.h"

int main(int argc, char** argv) { return zel::RunFromCommandLine(argc, argv); }
