// The program from its command line: --help, --version, --check, or the editor on an INI
// file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/fixed_text.h"

namespace zel {

// What start-up records for the rest of the run: the console's text mode and rows before the
// program switched them (restored at exit), and the INI file's path as given.
extern uint16_t startupVideoMode;
extern int16_t startupScreenRows;
extern FixedText<255> iniPath;

// What the command line asks for: the editor on a path (empty: the default), the check of
// a path, the usage or the version on standard output, or a refusal with its lines for
// standard error.
struct CommandLine {
  enum class Action { Edit, Check, Help, Version, Refuse };
  Action action = Action::Edit;
  std::string_view path;
  std::string error;
  bool keepLayout = false;  // --keep-layout
};
// -h/--help, -V/--version, --check and --keep-layout, "--" before a path that starts with
// "-", one path at most.
CommandLine ParseCommandLine(int argc, char** argv);

// Exit status of a command line that is refused.
constexpr int UsageStatus = 2;

// Whether the environment asks for saves that keep the file's layout: ZEL_KEEP_LAYOUT set to
// anything but empty or "0".
bool KeepLayoutFromEnvironment();

// Runs what the command line asks for: with a path, and a terminal to draw on, installs the
// terminal backend and runs the start-up sequence and the main loop.
int RunFromCommandLine(int argc, char** argv);

// The start-up sequence up to the first main screen, on the installed backend: the
// console, the model, the INI file read once into both sections (a missing one is new: the
// first save creates it). An empty argument means the default path. A file that cannot be
// read, or a missing one in a folder that does not exist, ends the process with the error
// number. A file that does not look like a 4DOS.INI file is edited only when the user says
// so; otherwise the process ends with status 1.
void StartUp(std::string_view firstArgument);

constexpr std::string_view DefaultIniPath = "c:\\4dos\\4dos.ini";

}  // namespace zel
