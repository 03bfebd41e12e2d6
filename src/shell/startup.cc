// The command line and the start-up sequence: console, model, INI file, first main screen.
#include "shell/startup.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/terminal_backend.h"
#include "console/text_memory.h"
#include "inifile/file_access.h"
#include "inifile/ini_file.h"
#include "keymap/key_mapping_screen.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"
#include "screen/sections.h"
#include "shell/main_loop.h"

namespace zel {

uint16_t startupVideoMode = 3;
int16_t startupScreenRows = 25;
FixedText<255> iniPath;

namespace {

constexpr std::string_view Usage =
    "Usage: zel [INI-FILE]\n"
    "       zel --help | --version\n"
    "\n"
    "Edits a 4DOS.INI file on an 80 x 50 text screen. INI-FILE defaults to\n"
    "c:\\4dos\\4dos.ini and is created empty when it does not exist.\n"
    "\n"
    "A path that begins with a drive letter and a colon (c:\\...) is looked up under the\n"
    "directory named by ZEL_DRIVE_X (X the drive letter, e.g. ZEL_DRIVE_C), or under the\n"
    "current directory when that is unset; names are matched without regard to case.\n"
    "Any other path is used as it stands.\n"
    "\n"
    "ZEL_ESCDELAY  milliseconds to wait after Esc for an Alt combination on terminals\n"
    "              that send Alt as an Esc prefix.\n"
    "\n"
    "Keys on the main screen:\n"
    "  Up/Down, PgUp/PgDn, Home/End  move      Left/Right  change group\n"
    "  Enter  change value    Del, Esc  reset item    Alt-Z  reset all\n"
    "  F1  help    F5  key mapping    F6  color dir    F7  list directives\n"
    "  F9  Primary/Secondary    F10  redraw    Alt-S  save    Alt-X  quit\n";

constexpr std::string_view Version = "zel 0.93\n";

constexpr bool IsStandardTextMode(uint16_t mode) {
  const int bios = mode & 0xFF;
  return bios <= 3 || bios == 7;
}

// A file that cannot be created or opened at start-up: the terminal back, the report,
// the error number as status. For the default path, how to name another file.
[[noreturn]] void FailAtStartUp(const IoFailure& failure, bool defaultPath) {
  std::string line = failure.Report();
  if (defaultPath) {
    line +=
        " (give the INI file as an argument, or set ZEL_DRIVE_C to the directory that "
        "holds 4dos\\4dos.ini)";
  }
  line += '\n';
  EndProcess(failure.error, {}, line);
}

}  // namespace

void StartUp(std::string_view firstArgument) {
  SetIniScreenWriter(WriteAt);

  const StartupScreenState state = ReadStartupScreenState();
  startupScreenRows = state.rows;
  startupVideoMode = state.videoMode;
  if (!IsStandardTextMode(startupVideoMode)) {
    SetTextMode(3);
    startupVideoMode = 3;
  }
  SelectScanLines(400);
  SetTextMode(259);
  currentSection = Primary;
  HideCursor();
  ClearModel();
  iniPath = DefaultIniPath;
  if (!firstArgument.empty()) {
    // Cut to what iniPath holds, a longer path would name another file.
    if (firstArgument.size() > iniPath.capacity()) {
      FailAtStartUp(FailureOf("open", firstArgument, ENAMETOOLONG), false);
    }
    iniPath = firstArgument;
  }
  if (const std::optional<IoFailure> failure = EnsureIniFile(iniPath)) {
    FailAtStartUp(*failure, firstArgument.empty());
  }
  InitKeyLists();
  ResetKeyMappingState();
  InitColorDir();
  currentGroup = 1;
  SetGroupLabels();
  for (int g = 1; g <= GroupCount; ++g) {
    rememberedRow[g] = 1;
  }
  BuildCatalogue();
  currentSection = Primary;
  ResetAll();
  currentSection = Secondary;
  ResetAll();
  if (const std::optional<IoFailure> failure = ReadIniFile(iniPath)) {
    FailAtStartUp(*failure, false);
  }
  modified = false;
  currentSection = Primary;
  ApplySectionDisplay();
  DrawMainScreen();
}

int RunFromCommandLine(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--help") {
    std::fwrite(Usage.data(), 1, Usage.size(), stdout);
    return 0;
  }
  if (first == "--version") {
    std::fwrite(Version.data(), 1, Version.size(), stdout);
    return 0;
  }
  InstallTerminalBackend();
  StartUp(first);
  MainLoop();
}

}  // namespace zel
