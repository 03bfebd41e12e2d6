// Alt-S and Alt-X: saving with its confirmation, and quitting with the unsaved-changes
// prompt. A save that fails keeps every edit: the reason is shown and the program goes on.
#include "shell/save_quit.h"

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/key_codes.h"
#include "console/keys.h"
#include "console/text_memory.h"
#include "inifile/ini_file.h"
#include "model/colordir_model.h"
#include "model/section_values.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"
#include "shell/main_loop.h"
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

// "Not saved: TreePath of 90 characters; 4DOS takes 86.", "Not saved: the texts take 1600
// bytes; 4DOS holds 1536."
std::string StringOverflowMessage(const StringOverflow& overflow) {
  const std::string shell = overflow.section == Secondary ? "Secondary " : "";
  if (overflow.name.empty()) {
    return "Not saved: the " + shell + "texts take " + std::to_string(overflow.length) +
           " bytes; 4DOS holds " + std::to_string(overflow.limit) + ".";
  }
  return "Not saved: " + shell + overflow.name + " of " + std::to_string(overflow.length) +
         " characters; 4DOS takes " + std::to_string(overflow.limit) + ".";
}

// Another program (or another zel) changed the file since zel read it: "y" replaces it all
// the same, and its backup then keeps that program's version; "n" or Esc keeps it and saves
// nothing, the edits staying for later.
bool MayReplaceChangedFile() {
  if (DiskChangeSinceRead(iniPath) != DiskChange::Changed) {
    return true;  // as read, or gone: nothing of anybody else's is lost
  }
  DrawMessageWindow("The file changed on disk since zel read it.");
  WriteAt(10, 26, "Save anyway and replace it? (y/n)", 14);
  for (;;) {
    switch (CharOf(ReadKeyCode())) {
      case 'y':
      case 'Y':
        StartBackupRun();
        return true;
      case 'n':
      case 'N':
      case 27:
        return false;
      default:
        break;
    }
  }
}

// The lines of the old file that the last save did not keep (comments, blank lines).
DroppedLines droppedBySave;

// "312 comment lines not kept; the old file is in c:\4dosini.bak", or a shorter form that
// fits the window.
std::string DroppedLinesNote(int count) {
  const std::string lines =
      std::to_string(count) + (count == 1 ? " comment line" : " comment lines") + " not kept; ";
  const std::string backup = BackupPathFor(iniPath.view());
  const std::string name = backup.substr(backup.find_last_of("/\\") + 1);
  for (const std::string& form : {lines + "the old file is in " + backup,
                                  lines + "old file in " + backup, lines + "old file in " + name}) {
    if (form.size() <= MessageWidth) {
      return form;
    }
  }
  return (lines + "old file in " + name).substr(0, MessageWidth);
}

// Writes the file; when it cannot be written, or holds a line longer than the shell reads,
// shows why until a key is pressed and keeps every edit. True when the file was written.
bool SaveOrSayWhyNot() {
  std::string reason;
  if (const std::optional<LongLine> line = FindLongLine()) {
    reason = LongLineMessage(*line);
  } else if (const std::optional<KeyOverflow> overflow = FindKeyOverflow()) {
    reason = KeyOverflowMessage(*overflow);
  } else if (const std::optional<StringOverflow> text = FindStringOverflow()) {
    reason = StringOverflowMessage(*text);
  } else if (!MayReplaceChangedFile()) {
    return false;
  } else {
    droppedBySave = LinesASaveDrops();
    const std::optional<IoFailure> failure = WriteIniFile(iniPath);
    DrawDescriptionLine();  // over the writer's "Saving...", which is over now
    if (!failure) {
      return true;
    }
    reason = NotSavedMessage(*failure);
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
    if (droppedBySave.count > 0) {
      WriteAt(10, 26, DroppedLinesNote(droppedBySave.count), 14);
    }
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
      case ascii::Esc:  // Esc is Cancel too
        asking = false;
        break;
      default:
        break;
    }
  }
  RedrawMainScreen();
}

void SaveOnTermination(int) {
  if (!modified) {
    return;
  }
  std::string written;
  std::string line;
  if (const std::optional<IoFailure> failure = WriteRescueFile(iniPath, written)) {
    line = failure->Report() + " (unsaved changes lost)\n";
  } else {
    line = "zel: unsaved changes written to " + written + "\n";
  }
  [[maybe_unused]] const ssize_t shown = write(2, line.data(), line.size());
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
