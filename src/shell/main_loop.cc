// The main loop: the key reader over the directive list, the command table, the editor
// chosen by the directive's kind, and the exit path.
#include "shell/main_loop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "colordir/colordir_screen.h"
#include "console/key_codes.h"
#include "console/keys.h"
#include "console/text_memory.h"
#include "editors/choice_values.h"
#include "editors/color_values.h"
#include "editors/entry_fields.h"
#include "help/directive_help.h"
#include "inifile/ini_file.h"
#include "keymap/key_mapping_screen.h"
#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "model/undo_history.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"
#include "screen/sections.h"
#include "screen/undo.h"
#include "shell/listing.h"
#include "shell/save_quit.h"

namespace zel {

namespace {

constexpr int ValueColumn = 27;

// A typed text value may fill the shell's line after "Name = "; a path only as much as the
// shell can take of one.
int TypedValueRoom(DirectiveNumber n) {
  if (const std::optional<size_t> room = ShellPathRoom(n)) {
    return static_cast<int>(*room);
  }
  return ShellLineLimit - static_cast<int>(DirectiveName(n).size()) - 3;
}

// Relies on F1 to F10 having consecutive scan codes.
constexpr bool IsFunctionKey(int key) { return key >= scan::F1 && key <= scan::F10; }

// The cursor row after the key with this scan code; Up and Down wrap, the others stop.
int MovedRow(int row, int scanCode) {
  switch (scanCode) {
    case scan::Up:
      --row;
      break;
    case scan::Down:
      ++row;
      break;
    case scan::PgUp:
      row = std::max(row - 3, 1);
      break;
    case scan::PgDn:
      row = std::min(row + 3, groupCount);
      break;
    case scan::Home:
      row = 1;
      break;
    case scan::End:
      row = groupCount;
      break;
    default:
      break;
  }
  if (row > groupCount) {
    row = 1;
  }
  if (row < 1) {
    row = groupCount;
  }
  return row;
}

// Runs a command of the main screen, recording what it changed for Alt-U.
template <typename Command>
void Recorded(Change before, Command command) {
  command();
  RecordChange(std::move(before));
}

// What the editor of the directive under the cursor may change: its value, or for ColorDir
// the tables of the ColorDir screen.
Change BeforeEdit() {
  const DirectiveNumber n = groupBase + cursorRow;
  if (catalogue.kind[n] == ValueKind::ColorDir) {
    return BeforeColorDirChange();
  }
  return BeforeValueChange(ChangeKind::Value, currentSection, n);
}

// Enter, Reset and the two group keys have no case here; MainLoop deals with them in its other
// steps. Undo is not wrapped in Recorded, so it is not handed to RecordChange as a new change.
void RunCommand() {
  switch (commandKey) {
    case command::Help:
      RunDirectiveHelp();
      break;
    case command::SwitchSection:
      SwitchSection();
      DrawMainScreen();
      break;
    case command::Redraw:
      DrawMainScreen();
      break;
    case command::KeyMapping:
      Recorded(BeforeKeyListChange(), RunKeyMappingScreen);
      break;
    case command::ColorDir:
      Recorded(BeforeColorDirChange(), ColorDirScreen);
      break;
    case command::Listing:
      ShowDirectiveListing();
      break;
    case command::ResetAll:
      Recorded(BeforeResetAll(currentSection), ResetAll);
      break;
    case command::Undo:
      UndoLastChange();
      break;
    default:
      break;
  }
}

// Stops at the first and last group. Right on the last group steps one past it and is set back,
// with previousGroup equal to currentGroup, so MainLoop sees no change and does not redraw the
// page.
void ChangeGroup() {
  if (commandKey == command::PreviousGroup) {
    --currentGroup;
  } else if (commandKey == command::NextGroup) {
    ++currentGroup;
  }
  if (currentGroup > GroupCount) {
    currentGroup = GroupCount;
    previousGroup = GroupCount;
    cursorRow = 0;
  } else if (currentGroup < 1) {
    currentGroup = 1;
    previousGroup = 1;
    cursorRow = 0;
  }
}

}  // namespace

void MainLoop() {
  for (;;) {
    DrawValueColumn(currentGroup);
    NavigateDirectiveList(GroupColour(currentGroup), 0);
    if (commandKey == command::Reset) {
      Recorded(BeforeValueChange(ChangeKind::ResetItem, currentSection, groupBase + cursorRow),
               ResetItem);
    }
    // Taken before ChangeGroup moves currentGroup; the comparison further down depends on it.
    previousGroup = currentGroup;
    RunCommand();
    if (commandKey == command::ResetAll || commandKey == command::Undo ||
        IsFunctionKey(commandKey)) {
      // Row 0 means that no row was picked with Enter. The position is not lost, since
      // NavigateDirectiveList reloads the row from rememberedRow on the next pass.
      cursorRow = 0;
    }
    ChangeGroup();
    if (previousGroup != currentGroup) {
      cursorRow = 0;
      DrawGroupPage(currentGroup);
      DrawGroupTabs();
    }
    // Comes after DrawGroupPage, which sets groupBase, because both BeforeEdit and the editor add
    // cursorRow to it.
    Recorded(BeforeEdit(), EditDirectiveUnderCursor);
    // Clears what the field left in the value column; DrawValueColumn writes the current value
    // there at the top of the next pass.
    if (cursorRow != 0) {
      WriteAt(ValueColumn, cursorRow + 4, std::string(10, ' '), 7);
    }
  }
}

void NavigateDirectiveList(int foreground, int background) {
  // Enter doubles as "no command yet": the loop ends on the Enter key itself or as soon as
  // commandKey holds something else.
  commandKey = command::Enter;
  cursorRow = rememberedRow[currentGroup];
  DrawDirectiveRows(foreground, background);
  for (;;) {
    DrawDescriptionLine();
    const KeyCode key = ReadKeyCode();
    const int s = ScanOf(key);
    const int a = CharOf(key);
    cursorRow = MovedRow(cursorRow, s);
    if (a == 0 && s == 0) {
      continue;
    }
    if (s == scan::AltZ || s == scan::AltU || s == scan::Left || s == scan::Right ||
        IsFunctionKey(s)) {
      // The scan code is stored unchanged, so the constants in namespace command have to equal the
      // scan codes of their keys.
      commandKey = s;
    }
    if (s == scan::Del || a == ascii::Esc) {
      commandKey = command::Reset;
    }
    if (s == scan::AltX) {
      // Returns when the user cancels or the save fails. commandKey is still Enter then, so the
      // loop goes on reading keys.
      QuitCommand();
    }
    if (s == scan::AltS) {
      SaveCommand();
    }
    // Moves the highlight, and also puts the name column back in its colours after Alt-S or Alt-X
    // has redrawn the main screen.
    DrawDirectiveRows(foreground, background);
    if (a == ascii::Enter || commandKey != command::Enter) {
      // Saved before returning because MainLoop may set cursorRow to 0 afterwards.
      rememberedRow[currentGroup] = cursorRow;
      return;
    }
  }
}

void DrawDirectiveRows(int foreground, int background) {
  for (int r = 1; r <= groupCount; ++r) {
    std::string text = " " + std::string(DirectiveName(groupBase + r));
    // Pads or cuts to columns 5 to 24, so a long name cannot run into the value column at 27.
    text.resize(20, ' ');
    int attribute;
    if (r == cursorRow) {
      // An attribute is background * 16 + foreground. The foreground must be a bright colour, 8 to
      // 15: 11 gives (11 - 8) * 16 + 14 = 62, yellow on the dark shade of the group's colour.
      attribute = (foreground - 8) * 16 + 14;
    } else {
      attribute = background * 16 + foreground;
      // Rows 4 to 6, 10 to 12 and so on take the dark shade: row 4 gives 3 / 3 % 2 = 1, and colour
      // 11 becomes 3.
      if ((r - 1) / 3 % 2 == 1) {
        attribute -= 8;
      }
    }
    WriteAt(5, r + 4, text, static_cast<TextAttribute>(attribute));
  }
}

void DrawDescriptionLine() {
  const std::string note = TakeDescriptionNote();
  if (note.empty()) {
    DrawDescriptionText(DirectiveDescription(groupBase + cursorRow));
  } else {
    DrawDescriptionText(note, true);
  }
  if (IniFileIsNew()) {
    // On the top frame until the first save creates the file.
    constexpr std::string_view NewFile = " New file: it is created at the first save ";
    // Centres the text on column 41: its 43 characters start at 41 - 21 = 20 and end at 62.
    WriteAt(static_cast<int>(41 - NewFile.size() / 2), 1, NewFile, 94);
  }
}

void EditDirectiveUnderCursor() {
  const DirectiveNumber n = groupBase + cursorRow;
  const int row = cursorRow + 4;
  // A reference into the section's values, so assigning to v changes the model directly.
  ValueText& v = CurrentValue(n);
  const ValueKind kind = catalogue.kind[n];
  switch (kind) {
    case ValueKind::Number:
    case ValueKind::OptionalNumber:  // nothing typed keeps it, unset too
      NumberField(ValueColumn, row, catalogue.minValue[n], catalogue.maxValue[n],
                  catalogue.digits[n]);
      break;
    // Kept apart from the other choices because BrightBG also affects the display; the new value
    // must be in v before it is applied.
    case ValueKind::YesNo:
      v = NextChoiceValue(kind, v);
      if (n == BrightBGDirective) {
        ApplyBrightBGChoice();
      }
      modified = true;
      break;
    case ValueKind::YesNoRegion:
    case ValueKind::YesNoAuto:
    case ValueKind::OnOff:
    case ValueKind::EditMode:
    case ValueKind::Separator:
    case ValueKind::Level0to3:
    case ValueKind::Level0to2:
    case ValueKind::OffFirstLast:
      v = NextChoiceValue(kind, v);
      modified = true;
      break;
    case ValueKind::Color:
      // Esc in the chooser changes nothing.
      if (EditColorValue()) {
        modified = true;
      }
      DrawAboutBox();
      break;
    case ValueKind::Character:
      v = CharacterField(ValueColumn, row);
      modified = true;
      break;
    case ValueKind::Text: {
      // Nothing typed keeps the value, as in a number field; Del or Esc on the main screen
      // resets it.
      const std::string typed =
          TextField(ValueColumn, row, ShownValueLength, TypedValueRoom(n), DirectiveName(n));
      // The field is wider than the 10 columns MainLoop clears, so columns 27 to 49 are blanked
      // here, whether or not anything was typed.
      WriteAt(ValueColumn, row, std::string(23, ' '), 7);
      if (!typed.empty()) {
        v = typed;
        modified = true;
      }
      break;
    }
    case ValueKind::CursorShape:
      v = PercentField(v, ValueColumn, row);
      modified = true;
      break;
    case ValueKind::ColorDir:
      // Works on the ColorDir tables and leaves v alone, which is why BeforeEdit records those
      // tables for this kind.
      ColorDirScreen();
      break;
    case ValueKind::FileCompletion:
    case ValueKind::None:
      break;
  }
}

}  // namespace zel
