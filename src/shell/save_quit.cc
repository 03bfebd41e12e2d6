// Alt-S and Alt-X: saving with its confirmation, and quitting with the unsaved-changes
// prompt. A save that fails keeps every edit: the reason is shown and the program goes on.
#include "shell/save_quit.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/keys.h"
#include "console/text_memory.h"
#include "inifile/ini_file.h"
#include "model/colordir_model.h"
#include "model/section_values.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"
#include "shell/startup.h"

namespace zel {

namespace {

constexpr std::string_view SavedMessage =
    "        File has been saved! Press a key to contiune. ";  // sic
constexpr std::string_view QuitPrompt =
    "File has not been saved, do you want to save? (Yes/No/Cancel) ";

// From column 10 to the window's right frame in column 72.
constexpr size_t MessageWidth = 62;

void DrawMessageWindow(std::string_view message) {
  DrawWindow(8, 23, 72, 27, 2, 1, 0, std::string(1, glyph::Square));
  const size_t newline = message.find('\n');
  if (newline == std::string_view::npos) {
    WriteAt(10, 25, message, 14);
    return;
  }
  WriteAt(10, 24, message.substr(0, newline), 14);
  WriteAt(10, 26, message.substr(newline + 1), 14);
}

// "Not saved: <path>: <reason>. Press a key." When that does not fit the window, the path
// is shortened to its file name, and then from its front.
std::string NotSavedMessage(const IoFailure& failure) {
  constexpr std::string_view Lead = "Not saved: ";
  constexpr std::string_view Tail = ". Press a key.";
  const size_t fixed = Lead.size() + 2 + failure.message.size() + Tail.size();
  const size_t room = MessageWidth > fixed ? MessageWidth - fixed : 0;
  // The file on the host: "c:\4dosini.bak" says nothing about where it is.
  std::string path = failure.pathMapped.empty() ? failure.pathGiven : failure.pathMapped;
  if (path.size() > room) {
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string::npos && slash > 0) {
      path = path.substr(slash + 1);
    }
  }
  if (path.size() > room) {
    const size_t keep = room > 3 ? room - 3 : 0;
    path = "..." + path.substr(path.size() - std::min(keep, path.size()));
  }
  std::string line = std::string(Lead) + path + ": " + failure.message + std::string(Tail);
  if (line.size() > MessageWidth) {
    line.resize(MessageWidth);
  }
  return line;
}

// "Not saved: the ColorDir line would be 1307 characters; 4DOS reads at most 511." That is
// wider than the window: the first of the shorter forms that fits it.
std::string LongLineMessage(const LongLine& line) {
  const std::string name = (line.section == Secondary ? "Secondary " : "") + line.name;
  const std::string length = std::to_string(line.length);
  const std::string limit = std::to_string(ShellLineLimit);
  const std::string forms[] = {
      "Not saved: the " + name + " line would be " + length + " characters; 4DOS reads at most " +
          limit + ".",
      "Not saved: " + name + " line of " + length + " characters; 4DOS reads " + limit + ".",
      "Not saved: " + name + " line of " + length + " chars; 4DOS reads " + limit + ".",
      "Not saved: " + name + " line, " + length + " chars; max " + limit + ".",
  };
  for (const std::string& form : forms) {
    if (form.size() <= MessageWidth) {
      return form;
    }
  }
  return std::string(forms[std::size(forms) - 1], 0, MessageWidth);
}

// "Not saved: 70 keys in [Secondary]; 4DOS takes 60."
std::string KeyOverflowMessage(const KeyOverflow& overflow) {
  return "Not saved: " + std::to_string(overflow.count) + " keys in " +
         (overflow.section == Secondary ? "[Secondary]" : "[Primary]") + "; 4DOS takes " +
         std::to_string(overflow.limit) + ".";
}

// Writes the file; when it cannot be written, or holds a line longer than the shell reads,
// shows why until a key is pressed and keeps every edit. True when the file was written.
bool SaveOrSayWhyNot() {
  std::string reason;
  if (const std::optional<LongLine> line = FindLongLine()) {
    reason = LongLineMessage(*line);
  } else if (const std::optional<KeyOverflow> overflow = FindKeyOverflow()) {
    reason = KeyOverflowMessage(*overflow);
  } else if (const std::optional<IoFailure> failure = WriteIniFile(iniPath)) {
    reason = NotSavedMessage(*failure);
  } else {
    return true;
  }
  DrawMessageWindow(reason);
  ReadKeyCode();
  return false;
}

void RedrawMainScreen() {
  DrawMainScreen();
  DrawValueColumn(currentGroup);
}

}  // namespace

void ShowMessageUntilKey(std::string_view message) {
  DrawMessageWindow(message);
  ReadKeyCode();
  RedrawMainScreen();
}

void SaveCommand() {
  if (SaveOrSayWhyNot()) {
    DrawMessageWindow(SavedMessage);
    ReadKeyCode();
  }
  RedrawMainScreen();
}

void QuitCommand() {
  if (!modified) {
    ExitProgram();
  }
  DrawMessageWindow(QuitPrompt);
  for (bool asking = true; asking;) {
    switch (CharOf(ReadKeyCode())) {
      case 'y':
      case 'Y':
        if (SaveOrSayWhyNot()) {
          ExitProgram();
        }
        asking = false;
        break;
      case 'n':
      case 'N':
        ExitProgram();
      case 'c':
      case 'C':
        asking = false;
        break;
      default:
        break;
    }
  }
  RedrawMainScreen();
}

void ExitProgram() {
  SelectScanLines(startupScreenRows == 43 ? 350 : 400);
  SetTextMode(startupVideoMode);
  ClearScreen();
  constexpr std::string_view Farewell = "Thank You for using ZEL.";
  WriteAt(1, 1, Farewell, 7);
  WriteLineEnd();
  WriteLineEnd();
  EndProcess(0, std::string(Farewell) + "\n\n");
}

}  // namespace zel
