// The command line and the start-up sequence: console, model, INI file, first main screen.
#include "shell/startup.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "console/keys.h"
#include "console/terminal_backend.h"
#include "console/text_memory.h"
#include "inifile/file_access.h"
#include "inifile/ini_file.h"
#include "inifile/layout_save.h"
#include "keymap/key_mapping_screen.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"
#include "screen/sections.h"
#include "shell/check.h"
#include "shell/main_loop.h"
#include "shell/save_quit.h"

namespace zel {

uint16_t startupVideoMode = 3;
int16_t startupScreenRows = 25;
FixedText<255> iniPath;

namespace {

constexpr std::string_view Usage =
    "Usage: zel [--] [INI-FILE]\n"
    "       zel --keep-layout [--] [INI-FILE]\n"
    "       zel --check [--] [INI-FILE]\n"
    "       zel -h | --help | -V | --version\n"
    "\n"
    "Edits a 4DOS.INI file on an 80 x 50 text screen. INI-FILE defaults to\n"
    "c:\\4dos\\4dos.ini; a file that does not exist is created by the first save. After\n"
    "--, an argument that starts with - is a file name.\n"
    "\n"
    "--keep-layout saves the file line by line as it was read: only the lines your\n"
    "edits change are rewritten, removed or added (new values at the end of their\n"
    "section), and comments, blank lines, order and spacing stay as they are.\n"
    "Without it a save regenerates the file in a fixed layout.\n"
    "\n"
    "--check reads INI-FILE as the editor would and prints FILE:LINE: message for\n"
    "every line a save would change or drop, or that 4DOS would refuse; it needs no\n"
    "terminal and writes nothing. Exit status 0 when it found nothing but notes, 1\n"
    "when it found more, 2 when the file cannot be read.\n"
    "\n"
    "A path that begins with a drive letter and a colon (c:\\...) is looked up under\n"
    "the directory named by ZEL_DRIVE_X (X the drive letter, e.g. ZEL_DRIVE_C), or\n"
    "under the current directory when that is unset; names are matched without\n"
    "regard to case. Any other path is used as it stands.\n"
    "\n"
    "ZEL_ESCDELAY     milliseconds to wait after Esc for an Alt combination on\n"
    "                 terminals that send Alt as an Esc prefix.\n"
    "ZEL_KEEP_LAYOUT  1 (anything but empty or 0): every save keeps the layout, as\n"
    "                 with --keep-layout.\n"
    "\n"
    "Keys on the main screen:\n"
    "  Up/Down, PgUp/PgDn, Home/End  move      Left/Right  change group\n"
    "  Enter  change value    Del, Esc  reset item    Alt-Z  reset all    Alt-U  undo\n"
    "  F1  help    F5  key mapping    F6  color dir    F7  list directives\n"
    "  F9  Primary/Secondary    F10  redraw    Alt-S  save    Alt-X  quit\n"
    "  Ctrl-Z  suspend (fg resumes)\n"
    "In a text field: Left/Right, Home/End move, Del/Bksp delete, Ins overwrites,\n"
    "Esc empties it. Esc also leaves the key mapping, ColorDir and colour screens.\n";

constexpr std::string_view Version = "zel 0.93\n";

constexpr bool IsStandardTextMode(uint16_t mode) {
  const int bios = mode & 0xFF;
  return bios <= 3 || bios == 7;
}

// A file that cannot be created or opened at start-up: the terminal back, the report,
// the error number as status. For the default path, how to name another file.
[[noreturn]] void FailAtStartUp(const IoFailure& failure, bool defaultPath) {
  std::string line = failure.Report();
  if (defaultPath && failure.error == ENOENT) {
    line +=
        " (give the INI file as an argument, or set ZEL_DRIVE_C to the directory that "
        "holds 4dos\\4dos.ini)";
  }
  line += '\n';
  EndProcess(failure.error, {}, line);
}

// Lines of the file past the program's fixed tables, when there were any: "Past zel's
// limits, not kept: 2 lines from line 3001 on."
std::string NotKeptMessage(const LinesNotKept& notKept) {
  std::string message = "Past zel's limits, not kept: ";
  if (notKept.count > 1) {
    message += std::to_string(notKept.count) + " lines from ";
  }
  message += "line " + std::to_string(notKept.firstLine);
  if (notKept.count > 1) {
    message += " on";
  }
  return message + ".";
}

// The question window: wider than the save messages, since it names the file.
constexpr int QuestionColumn = 6;
constexpr size_t QuestionWidth = 69;

// Breaks a text at blanks into lines of at most `width`; a word longer than that is cut.
std::vector<std::string> WrappedLines(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  while (text.size() > width) {
    size_t cut = text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) {
      cut = width;
    }
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    if (!text.empty() && text.front() == ' ') {
      text.remove_prefix(1);
    }
  }
  lines.emplace_back(text);
  return lines;
}

// "<path> does not look like a 4DOS.INI file: <reason>": on one line of the window, the path
// cut to its file name when the whole does not fit; on two lines when that does not fit
// either, the file name shortened from its front ("...copy.ini") as much as that takes.
std::vector<std::string> UnlikelyFileLines(std::string_view path, const std::string& reason) {
  const std::string rest = " does not look like a 4DOS.INI file: " + reason;
  if (path.size() + rest.size() <= QuestionWidth) {
    return {std::string(path) + rest};
  }
  const size_t slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos && slash + 1 < path.size()) {
    path.remove_prefix(slash + 1);
  }
  for (size_t keep = path.size();; --keep) {
    const std::string shown = keep == path.size()
                                  ? std::string(path)
                                  : "..." + std::string(path.substr(path.size() - keep));
    std::vector<std::string> lines = WrappedLines(shown + rest, QuestionWidth);
    if (lines.size() <= 2 || keep == 0) {
      lines.resize(std::min<size_t>(lines.size(), 2));
      return lines;
    }
  }
}

// A binary file or a document given by mistake is not edited unasked: saving it would
// replace it by a configuration. "y" goes on; "n" or Esc ends the program with status 1.
void AskAboutUnlikelyFile(std::string_view path, std::string_view bytes) {
  const std::optional<std::string> reason = UnlikelyIniBufferReason(bytes);
  if (!reason) {
    return;
  }
  DrawWindow(4, 22, 76, 28, 2, 1, 0, std::string(1, glyph::Square));
  int row = 24;
  for (const std::string& line : UnlikelyFileLines(path, *reason)) {
    WriteAt(QuestionColumn, row++, line, 14);
  }
  WriteAt(QuestionColumn, 26, "Edit it anyway? (y/n)", 14);
  for (;;) {
    switch (CharOf(ReadKeyCode())) {
      case 'y':
      case 'Y':
        return;
      case 'n':
      case 'N':
      case 27:
        EndProcess(1);
      default:
        break;
    }
  }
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
  // Read once, whole; a missing file is created by the first save, not now.
  std::string bytes;
  if (const std::optional<IoFailure> failure = ReadIniBytes(iniPath, bytes)) {
    FailAtStartUp(*failure, firstArgument.empty());
  }
  AskAboutUnlikelyFile(iniPath.view(), bytes);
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
  ReadIniBuffer(bytes);
  modified = false;
  currentSection = Primary;
  ApplySectionDisplay();
  DrawMainScreen();
  // A save that keeps the layout writes the lines past the tables as they are.
  if (const LinesNotKept notKept = LastLoadNotKept(); notKept.count > 0 && !KeepLayout()) {
    ShowMessageUntilKey(NotKeptMessage(notKept));
  }
  if (const int line = LastLoadShellStop()) {
    ShowMessageUntilKey("4DOS stops reading this file at line " + std::to_string(line) +
                        ":\nthe lines after it take effect only after a save.");
  }
}

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  bool optionsEnded = false;
  bool pathGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!optionsEnded && argument.starts_with('-')) {
      if (argument == "--") {
        optionsEnded = true;
      } else if (argument == "-h" || argument == "--help") {
        return {CommandLine::Action::Help, {}, {}};
      } else if (argument == "-V" || argument == "--version") {
        return {CommandLine::Action::Version, {}, {}};
      } else if (argument == "--check") {
        line.action = CommandLine::Action::Check;
      } else if (argument == "--keep-layout") {
        line.keepLayout = true;
      } else {
        return {CommandLine::Action::Refuse,
                {},
                "zel: unknown option '" + std::string(argument) + "'\nTry 'zel --help'.\n"};
      }
      continue;
    }
    if (pathGiven) {
      return {CommandLine::Action::Refuse, {}, "zel: one INI file at a time\n"};
    }
    if (argument.empty()) {
      return {CommandLine::Action::Refuse, {}, "zel: empty file name\n"};
    }
    pathGiven = true;
    line.path = argument;
  }
  return line;
}

bool KeepLayoutFromEnvironment() {
  const char* value = std::getenv("ZEL_KEEP_LAYOUT");
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

int RunFromCommandLine(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fwrite(Usage.data(), 1, Usage.size(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fwrite(Version.data(), 1, Version.size(), stdout);
      return 0;
    case CommandLine::Action::Refuse:
      std::fwrite(line.error.data(), 1, line.error.size(), stderr);
      return UsageStatus;
    case CommandLine::Action::Check:
      return RunCheck(line.path);
    case CommandLine::Action::Edit:
      break;
  }
  // Without a terminal the program could only die of a hang-up later; it ends before the
  // INI file is created or opened.
  if (!HasTerminal()) {
    constexpr std::string_view NoTerminal = "zel: needs a terminal\n";
    std::fwrite(NoTerminal.data(), 1, NoTerminal.size(), stderr);
    return 1;
  }
  SetKeepLayout(line.keepLayout || KeepLayoutFromEnvironment());
  InstallTerminalBackend();
  SetTerminationHook(&SaveOnTermination);
  StartUp(line.path);
  MainLoop();
}

}  // namespace zel
