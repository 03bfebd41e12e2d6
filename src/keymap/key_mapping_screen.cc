// The key mapping screen: the directive window over the key list window of the current
// section, their two key loops, the help keys and the section switch.
#include "keymap/key_mapping_screen.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "console/key_codes.h"
#include "console/keys.h"
#include "console/text_memory.h"
#include "help/key_help.h"
#include "keymap/key_capture.h"
#include "model/section_values.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"
#include "screen/sections.h"

namespace zel {

KeyMappingScreen keyMappingScreen;

namespace {

constexpr KeyCode Extended(uint8_t scan) { return static_cast<KeyCode>(scan << 8); }

// The two windows: frame positions and colours.
struct WindowFrame {
  int x1, y1, x2, y2;
  int foreground, background;
  std::string_view title;
};
constexpr WindowFrame DirectiveFrame{6, 3, 75, 24, 3, 4, "Key Mapping Directives"};
constexpr WindowFrame KeyListFrame{8, 26, 73, 48, 3, 5, "Chosed Keys"};  // sic

constexpr std::string_view GroupHeader =
    " [General input]  [Cmd-line Edit]  [Popup Window]   [LIST]          ";
static_assert(GroupHeader.size() == 68);

// The four directive columns: cell column and the attributes of a cell.
struct GroupColumn {
  int column;
  TextAttribute normal;
  TextAttribute band;  // every other band of three rows
  TextAttribute selected;
};
// clang-format off
constexpr GroupColumn groupColumns[KeyGroupCount + 1] = {
// column normal band selected
  { 0,     0,     0,    0},
  { 7,    13,     5,   94},  // light magenta, magenta, yellow on magenta
  {24,     4,    12,   78},  // red, light red, yellow on red
  {41,    11,     3,   62},  // light cyan, cyan, yellow on cyan
  {58,     2,    10,   46},  // green, light green, yellow on green
};
// clang-format on

constexpr std::string_view pageLabels[] = {" Page 1/3 ", " Page 2/3 ", " Page 3/3 "};

constexpr int LegendWidth = 64;
// clang-format off
constexpr std::string_view keyLegend[] = {
    "         F1 - Help for the directives                           ",
    "    \x1E \x1F \x11 \x10 - Up/Down/Left/Right                                ",
    "      Enter - Choose                                            ",
    " Ctrl-Enter - Enter Keyname                                     ",
    "        Tab - Change Window                                     ",
    "        Del - Delete Key (In \"Chosed Key\"-window                ",  // sic
    "         F5 - Main Screen                                       ",
    "                                                                ",
    " \xC4\xC4< KEYS >\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 ",
    "  [None] A - Z, 0 - 9, F1 - F12, Esc, Bksp, Tab, Enter, Up      ",
    "         Down, Left, Right, PgUp, PgDn, Home, End, Ins, Del     ",
    "                                                                ",
    "   [Alt] A - Z, 0 - 9, F1 - F12, Bksp                           ",
    "                                                                ",
    "  [Ctrl] A - Z, F1 - F12, Tab, Bksp, Enter, Left, Right         ",
    "         Home, End, PgUp, PgDn, Ins, Del                        ",
    "                                                                ",
    " [Shift] F1 - F12, Tab                                          ",
    "                                                                ",
    "                         > Press Key <                          ",
};
// clang-format on
static_assert(std::size(keyLegend) == 20);
static_assert(std::ranges::all_of(keyLegend, [](std::string_view line) {
  return line.size() == LegendWidth;
}));

std::string PaddedTo(std::string_view text, size_t width) {
  std::string padded(text);
  if (padded.size() < width) {
    padded.append(width - padded.size(), ' ');
  }
  return padded;
}

KeyAssignmentList& CurrentList() { return keyLists[currentSection]; }

// The row under the list's cursor; none while the list is empty.
DirectiveNumber CursorDirective() {
  const KeyAssignmentList& list = CurrentList();
  return list.count == 0 ? EmptyKeySlot : list.rows[list.cursor].directive;
}

// A note for the bottom line, shown until the next key.
std::string bottomNote;

void DrawBottomLine(DirectiveNumber number) {
  WriteAt(15, 50, std::string(52, ' '), 16);
  const std::string_view description =
      bottomNote.empty() ? DirectiveDescription(number) : std::string_view(bottomNote);
  WriteAt(16 + (50 - static_cast<int>(description.size())) / 2, 50, description, 27);
}

// The key text is padded to 18, so that a short default covers all of the longest one
// ("Ctrl-R,Ctrl-Bksp") and the line stays inside the directive window's lower frame.
void DrawDefaultLine(DirectiveNumber number) {
  WriteAt(45, 24, " Default: " + PaddedTo(catalogue.defaultText[number], 18), 71);
}

void DrawFrames(int activeWindow) {
  const auto draw = [](const WindowFrame& f, bool active) {
    (active ? DrawDoubleFrame : DrawSingleFrame)(f.x1, f.y1, f.x2, f.y2, f.foreground, f.background,
                                                 f.title);
  };
  draw(DirectiveFrame, activeWindow == DirectiveWindowActive);
  draw(KeyListFrame, activeWindow == KeyListWindowActive);
}

// Blank cells over the key list window's interior, rows first..47.
void BlankKeyListRows(int firstRow, int width, TextAttribute attribute) {
  for (int row = firstRow; row <= 47; ++row) {
    WriteAt(9, row, std::string(width, ' '), attribute);
  }
}

// F1: the directive's help in the key list window until a key is pressed.
void ShowHelpOf(DirectiveNumber number) {
  BlankKeyListRows(27, 64, 7);
  ShowKeyHelp(KeyHelpIndex(number));
  if (ReadKeyByte() == 0) {
    ReadKeyByte();
  }
  BlankKeyListRows(27, 64, 7);
  DrawKeyListContents();
}

// Shift-F1: the key legend until a key is pressed.
void ShowKeyLegend() {
  const int last = static_cast<int>(std::size(keyLegend)) - 1;
  for (int k = 0; k <= last; ++k) {
    WriteAt(9, 28 + k, keyLegend[k], k == last ? 15 : 7);
  }
  ReadKeyCode();
  BlankKeyListRows(28, 63, 7);
  DrawKeyListContents();
}

void SwitchKeyListSection() {
  SwitchSection();
  KeyAssignmentList& list = CurrentList();
  list.cursor = std::min(list.cursor, list.count);
  DrawKeyListContents();
}

// Left and Right move to the neighbouring column on the same row, or on its last row when
// it is shorter.
void ChangeGroup(int step) {
  KeyMappingScreen& s = keyMappingScreen;
  s.activeGroup = (s.activeGroup - 1 + step + KeyGroupCount) % KeyGroupCount + 1;
  s.selection = std::min(s.selection, keyGroups[s.activeGroup].count);
}

// What a key did in one of the two windows.
enum class KeyResult : uint8_t {
  Stay,         // nothing the window shows has changed
  Redraw,       // the window's contents are drawn again
  LeaveWindow,  // the window's loop ends; the screen goes on with activeWindow
  LeaveScreen,  // F5: back to the main screen
};

KeyResult SwitchTo(int window) {
  keyMappingScreen.activeWindow = window;
  return KeyResult::LeaveWindow;
}

// A window's key loop: each key's handler says what follows; true when F5 ended it.
bool RunWindow(KeyCode (*readKey)(), KeyResult (*onKey)(KeyCode), void (*redraw)()) {
  for (;;) {
    const KeyCode key = readKey();
    bottomNote.clear();
    switch (onKey(key)) {
      case KeyResult::Stay:
        break;
      case KeyResult::Redraw:
        redraw();
        break;
      case KeyResult::LeaveWindow:
        return false;
      case KeyResult::LeaveScreen:
        return true;
    }
  }
}

// Every key but F5 and Tab draws the directive window again.
KeyResult OnDirectiveKey(KeyCode key) {
  KeyMappingScreen& s = keyMappingScreen;
  switch (key) {
    case Extended(scan::F5):
    case ascii::Esc:
      return KeyResult::LeaveScreen;
    case ascii::Tab:
      return SwitchTo(KeyListWindowActive);
    case Extended(scan::F1):
      ShowHelpOf(SelectedDirective());
      return KeyResult::Redraw;
    case Extended(scan::Left):
      ChangeGroup(-1);
      return KeyResult::Redraw;
    case Extended(scan::Right):
      ChangeGroup(+1);
      return KeyResult::Redraw;
    case Extended(scan::Up):
      s.selection = std::max(1, s.selection - 1);
      return KeyResult::Redraw;
    case Extended(scan::Down):
      s.selection = std::min(keyGroups[s.activeGroup].count, s.selection + 1);
      return KeyResult::Redraw;
    case Extended(scan::ShiftF1):
      ShowKeyLegend();
      return KeyResult::Redraw;
    case Extended(scan::F9):
      SwitchKeyListSection();
      return KeyResult::Redraw;
    case Extended(scan::PgUp):
    case Extended(scan::PgDn):
      // The key list is blanked, and the window starts again, drawing both windows anew.
      BlankKeyListRows(27, 64, 0);
      return KeyResult::LeaveWindow;
    case ascii::Enter:
    case ascii::CtrlEnter:
      DrawDirectiveContents();
      AddAssignment(key == ascii::Enter ? KeyEntryMode::Capture : KeyEntryMode::Typed);
      return KeyResult::LeaveWindow;
    default:
      return KeyResult::Redraw;
  }
}

// The directive window's key loop; true when F5 ended it.
bool RunDirectiveWindow() {
  DrawFrames(DirectiveWindowActive);
  DrawKeyListContents();
  DrawDirectiveContents();
  return RunWindow(ReadKeyCode, OnDirectiveKey, DrawDirectiveContents);
}

// The key list window reads with the BIOS byte read, where Ctrl-C is an ordinary key.
KeyCode ReadKeyBytes() {
  const uint8_t c = ReadKeyByte();
  return c == 0 ? Extended(ReadKeyByte()) : c;
}

KeyResult OnKeyListKey(KeyCode key) {
  KeyAssignmentList& list = CurrentList();
  switch (key) {
    case Extended(scan::Up):
      list.cursor = std::max(1, list.cursor - 1);
      return KeyResult::Redraw;
    case Extended(scan::Down):
      list.cursor = std::min(list.count, list.cursor + 1);
      return KeyResult::Redraw;
    case Extended(scan::Left):
      if (list.cursor > 20) {
        list.cursor -= 20;
      }
      return KeyResult::Redraw;
    case Extended(scan::Right):
      if (list.cursor < 101) {
        list.cursor = std::min(list.count, list.cursor + 20);
      }
      return KeyResult::Redraw;
    case Extended(scan::F5):
    case ascii::Esc:
      return KeyResult::LeaveScreen;
    case Extended(scan::F1):
      ShowHelpOf(list.rows[list.cursor].directive);
      return KeyResult::Stay;
    case Extended(scan::ShiftF1):
      ShowKeyLegend();
      return KeyResult::Stay;
    case Extended(scan::F9):
      SwitchKeyListSection();
      return CurrentList().count == 0 ? SwitchTo(DirectiveWindowActive) : KeyResult::Redraw;
    case Extended(scan::Del):
      DeleteAssignment(list, list.cursor);
      list.cursor = std::min(list.cursor, list.count);
      modified = true;
      return list.count == 0 ? SwitchTo(DirectiveWindowActive) : KeyResult::Redraw;
    case ascii::Enter:
      RekeyAssignment(KeyEntryMode::Capture);
      return KeyResult::Redraw;
    case ascii::CtrlEnter:
      RekeyAssignment(KeyEntryMode::Typed);
      return KeyResult::Redraw;
    case ascii::Tab:
      DrawKeyListContents();
      return SwitchTo(DirectiveWindowActive);
    default:
      return KeyResult::Stay;
  }
}

// The key list window's key loop; true when F5 ended it. Pre: the list is not empty.
bool RunKeyListWindow() {
  DrawFrames(KeyListWindowActive);
  DrawKeyListContents();
  return RunWindow(ReadKeyBytes, OnKeyListKey, DrawKeyListContents);
}

}  // namespace

void ResetKeyMappingState() {
  keyMappingScreen = KeyMappingScreen{};
  bottomNote.clear();
}

void NoteOnBottomLine(std::string note) { bottomNote = std::move(note); }

DirectiveNumber SelectedDirective() {
  const KeyMappingScreen& s = keyMappingScreen;
  return keyGroups[s.activeGroup].first - 1 + s.selection;
}

int PageOfRow(int row) { return row <= KeyRowsPerPage ? 0 : (row - 1) / KeyRowsPerPage; }

KeyRowPlace KeyRowPlaceOf(int listRow, int page) {
  const int j = listRow - KeyRowsPerPage * page;
  return j <= 20 ? KeyRowPlace{10, 27 + j} : KeyRowPlace{45, 7 + j};
}

void DrawKeyListContents() {
  KeyMappingScreen& s = keyMappingScreen;
  const KeyAssignmentList& list = CurrentList();
  s.page = PageOfRow(list.cursor);
  WriteAt(52, 26, pageLabels[s.page], 95);
  WriteAt(62, 26, currentSection == Primary ? "  Primary " : "Secondary ", 95);
  WriteAt(60, 48, std::string(9, ' '), 95);
  WriteAt(60, 48,
          "[" + NumberToText(static_cast<int16_t>(list.cursor)) + "/" +
              NumberToText(static_cast<int16_t>(list.count)) + "]",
          95);
  for (int j = 1; j <= KeyRowsPerPage; ++j) {
    const int i = KeyRowsPerPage * s.page + j;
    const KeyAssignment& row = list.rows[i];
    TextAttribute nameAttribute = 8;
    if (i <= list.count) {
      nameAttribute = ((j - 1) / 3 + s.page) % 2 == 1 ? 1 : 9;
    }
    if (i == list.cursor && list.count != 0) {
      nameAttribute = 30;
    }
    const KeyRowPlace place = KeyRowPlaceOf(i, s.page);
    WriteAt(place.x - 1, place.row, " " + PaddedTo(DirectiveName(row.directive), 14) + " ",
            nameAttribute);
    WriteAt(place.x + 15, place.row, "= " + PaddedTo(row.keyText, 10), 7);
  }
  if (s.activeWindow == KeyListWindowActive && list.count != 0) {
    DrawBottomLine(CursorDirective());
  }
  DrawDefaultLine(CursorDirective());
}

void DrawDirectiveContents() {
  const KeyMappingScreen& s = keyMappingScreen;
  for (int g = 1; g <= KeyGroupCount; ++g) {
    const GroupColumn& column = groupColumns[g];
    for (int k = 0; k < keyGroups[g].count; ++k) {
      TextAttribute attribute = (k / 3) % 2 == 1 ? column.band : column.normal;
      if (g == s.activeGroup && k + 1 == s.selection) {
        attribute = column.selected;
      }
      WriteAt(column.column, 5 + k,
              PaddedTo(" " + std::string(DirectiveName(keyGroups[g].first + k)), 16), attribute);
    }
  }
  if (s.activeWindow == DirectiveWindowActive) {
    DrawBottomLine(SelectedDirective());
  }
  DrawDefaultLine(SelectedDirective());
}

void RunKeyMappingScreen() {
  KeyMappingScreen& s = keyMappingScreen;
  DrawWindow(1, 1, 80, 50, 0, 3, 4, "Key Mapping  (Shift-F1 - Help)");
  for (int row = 2; row <= 49; ++row) {
    WriteAt(2, row, std::string(78, glyph::Shade), 53);
  }
  for (const WindowFrame& f : {DirectiveFrame, KeyListFrame}) {
    DrawWindow(f.x1, f.y1, f.x2, f.y2, 0, f.foreground, f.background, "");
  }
  DrawKeyListContents();
  DrawDirectiveContents();
  WriteAt(7, 4, GroupHeader, 103);
  bool done = false;
  while (!done) {
    if (CurrentList().count == 0) {
      s.activeWindow = DirectiveWindowActive;
    }
    done = s.activeWindow == DirectiveWindowActive ? RunDirectiveWindow() : RunKeyListWindow();
    DrawKeyListContents();
  }
  DrawMainScreen();
  commandKey = command::KeyMapping;
}

}  // namespace zel
