// The ColorDir editor: one row per group, thirteen extension cells per row, each row in its
// group's colours, with the length of the resulting text against the 500 characters that fit
// on the one line the shell reads.
#include "colordir/colordir_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "console/key_codes.h"
#include "console/keys.h"
#include "console/text_memory.h"
#include "editors/color_values.h"
#include "model/colordir_model.h"
#include "model/section_values.h"
#include "screen/main_screen.h"
#include "screen/sections.h"

namespace zel {

namespace {

constexpr int FreeSlotWidth = 3;
constexpr std::string_view FreeSlot = "   ";

// Cursor attributes: on a slot in use, on a free slot, while typing.
constexpr TextAttribute CursorInUse = 14;
constexpr TextAttribute CursorFree = 11;
constexpr TextAttribute CursorTyping = 12;

int cursorGroup = 1;
int cursorSlot = 1;

// A note on row 46 of the Extensions window, below the legend, until the next key.
constexpr int NoteRow = 46;
constexpr int NoteWidth = 71;
bool noteShown = false;

void ShowNote(const std::string& note) {
  std::string line(NoteWidth, ' ');
  line.replace((NoteWidth - note.size()) / 2, note.size(), note);
  WriteAt(4, NoteRow, line, 14);
  noteShown = true;
}

void ClearNote() {
  if (noteShown) {
    WriteAt(4, NoteRow, std::string(NoteWidth, ' '), 0);
    noteShown = false;
  }
}

ColorDirTable& Table() { return colorDirTables[currentSection]; }
ColorDirGroup& GroupAt(int g) { return Table().groups[g]; }
bool IsFreeRow(int g) { return g == Table().groupsInUse + 1; }

int CellColumn(int slot) { return 5 * slot + 6; }

// What a cell shows: a marker's label, or the text right-aligned in three columns; an empty
// slot shows three blanks, so that the cell does not keep what an earlier redraw put there.
std::string CellText(const FixedText<3>& slot) {
  if (slot.size() == 3 && slot[0] == '\xFF' && slot[1] == '\xFF') {
    for (AttributeMarker m : allMarkers) {
      if (MarkerInfo(m).letter == slot[2]) {
        return std::string(MarkerInfo(m).label);
      }
    }
  }
  return std::string(FreeSlotWidth - slot.size(), ' ') + slot.str();
}

// The slot's next cursor place after moving to row g: the first free slot, at most 13.
int FirstFreeSlot(int g) {
  const int slot = GroupAt(g).extensionCount + 1;
  return slot > MaxExtensions ? MaxExtensions : slot;
}

TextAttribute BrowsingCursor() {
  return cursorSlot <= GroupAt(cursorGroup).extensionCount ? CursorInUse : CursorFree;
}

void DrawColorDirFrame() {
  DrawWindow(1, 1, 80, 50, 0, 3, 6, "Color Dir");
  const std::string shade(78, glyph::Shade);
  for (int row = 2; row <= 49; ++row) {
    WriteAt(2, row, shade, 53);
  }
  DrawWindow(3, 3, 75, 47, 0, 3, 5, "Extensions");
  const std::string arrows{glyph::PointerLeft, ' ', glyph::PointerRight, ' ',
                           glyph::PointerUp,   ' ', glyph::PointerDown};
  WriteAt(4, 40, " " + std::string(69, glyph::SingleHorizontal) + " ", 7);
  WriteAt(4, 41, "  " + arrows + " - Left/Right/Up/Down                 Alt-D - DIRS      (-aD)",
          7);
  WriteAt(4, 42, "    Exter - Type Extension                     Alt-R - READ ONLY (-aR)",
          7);  // sic
  WriteAt(4, 43, "      Del - Delete Extension                   Alt-A - ARCHIVE   (-aA)", 7);
  WriteAt(4, 44, " Ctrl-Del - Delete Group                       Alt-S - SYSTEM    (-aS)", 7);
  WriteAt(4, 45, "       F1 - Change Color                       Alt-H - HIDDEN    (-aH)", 7);
}

void DrawColorDirTable(TextAttribute cursor) {
  const ColorDirTable& table = Table();
  for (int g = 1; g <= MaxColorDirGroups; ++g) {
    const ColorDirGroup& group = table.groups[g];
    const int row = g + 4;
    const std::string label = std::to_string(g) + " -";
    WriteAt(9 - static_cast<int>(label.size()), row, label, g <= table.groupsInUse ? 15 : 8);
    for (int e = 1; e <= MaxExtensions; ++e) {
      const int c = CellColumn(e);
      TextAttribute a = static_cast<TextAttribute>(group.background * 16 + group.foreground);
      if (e > group.extensionCount) {
        a = 7;
      }
      const std::string text = CellText(group.extensions[e]);
      WriteAt(c - 1, row, " ", 0);
      WriteAt(c, row, text, a);
      if (g == cursorGroup && e == cursorSlot) {
        WriteAt(c - 1, row, std::string(1, glyph::PointerRight),
                static_cast<TextAttribute>(cursor + 144));
        WriteAt(c, row, text, static_cast<TextAttribute>(cursor + 16));
      }
      if (e < MaxExtensions) {
        if (e < group.extensionCount) {
          WriteAt(c + 3, row, ", ", 7);
        } else {
          WriteAt(c + 3, row, "  ", 0);
        }
      }
    }
  }
  BuildColorDir(currentSection);
  const int length = static_cast<int>(colorDirText[currentSection].size());
  const std::string digits = std::to_string(length);
  WriteAt(49, 3, " [", 95);
  WriteAt(51, 3, digits, length > ColorDirTextThatFits ? 92 : 95);
  WriteAt(51 + static_cast<int>(digits.size()), 3,
          "/" + std::to_string(ColorDirTextThatFits) + "] ", 95);
  WriteAt(62, 3, currentSection == Primary ? "  Primary  " : " Secondary ", 95);
}

// Edits the text of the slot under the cursor, starting from `start`; an attribute key
// (Alt-D, -R, -A, -S, -H) stores its marker and ends the entry as Enter does.
std::string ExtensionField(int column, int row, std::string start) {
  struct MarkerKey {
    int scan;
    AttributeMarker marker;
  };
  static constexpr MarkerKey markerKeys[] = {
      {scan::AltD, AttributeMarker::Dirs   },
      {scan::AltR, AttributeMarker::Rdonly },
      {scan::AltA, AttributeMarker::Archive},
      {scan::AltS, AttributeMarker::System },
      {scan::AltH, AttributeMarker::Hidden }
  };
  std::string s = std::move(start);
  for (;;) {
    WriteAt(column, row, FreeSlot, 16);
    if (!s.empty()) {
      WriteAt(column, row, s, 28);
    }
    ShowCursorAt(column + std::min(static_cast<int>(s.size()), FreeSlotWidth - 1), row,
                 CursorStyle::Insert);
    const KeyCode code = ReadKeyCode();
    const uint8_t c = CharOf(code);
    if (c == ascii::Enter) {
      HideCursor();
      return s;
    }
    if (c == ascii::Backspace) {
      if (!s.empty()) {
        s.pop_back();
      }
    } else if (c == ascii::Esc) {
      s.clear();
    } else if (c > 32 && c != ';') {
      if (s.size() < 3) {
        s += static_cast<char>(c);
      }
    } else if (c == 0) {
      for (const MarkerKey& m : markerKeys) {
        if (ScanOf(code) == m.scan) {
          HideCursor();
          return MarkerSlot(m.marker).str();
        }
      }
    }
  }
}

void UpperCaseLetters(std::string& text) {
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') {
      ch = static_cast<char>(ch - 'a' + 'A');
    }
  }
}

void TypeExtensions() {
  const int g = cursorGroup;
  ColorDirGroup& group = GroupAt(g);
  DrawColorDirTable(CursorTyping);
  std::string r;
  do {
    // A slot past the group's extensions is free: its field opens empty, so that an empty
    // entry ends the run instead of storing the free slot's blanks.
    const bool freeSlot = cursorSlot > group.extensionCount;
    ++group.extensionCount;
    if (group.extensionCount == MaxExtensions + 1 && cursorSlot == MaxExtensions + 1) {
      group.extensionCount = MaxExtensions;
      cursorSlot = MaxExtensions;
      if (IsFreeRow(g)) {
        ++Table().groupsInUse;
      }
      return;
    }
    r = ExtensionField(CellColumn(cursorSlot), g + 4,
                       freeSlot ? std::string() : group.extensions[cursorSlot].str());
    if (r.empty() || static_cast<unsigned char>(r[0]) != 255) {
      UpperCaseLetters(r);
    }
    if (!r.empty()) {
      group.extensions[cursorSlot] = r;
      if (const int other = OtherGroupWithExtension(Table(), r, g)) {
        ShowNote(r + " is also in group " + std::to_string(other));
      }
    }
    ++cursorSlot;
    WriteAt(5 * cursorSlot + 1, g + 4, FreeSlot, 0);
    DrawColorDirTable(CursorTyping);
  } while (group.extensionCount < cursorSlot && !r.empty() &&
           group.extensionCount <= MaxExtensions);
  if (group.extensionCount < cursorSlot && cursorSlot <= MaxExtensions) {
    group.extensions[cursorSlot] = FreeSlot;
  }
  --group.extensionCount;
  --cursorSlot;
  if (IsFreeRow(g) && group.extensionCount > 0) {
    ++Table().groupsInUse;
  }
}

void DeleteGroup() {
  ColorDirTable& table = Table();
  const int g = cursorGroup;
  if (IsFreeRow(g)) {
    return;
  }
  const int freeRow = table.groupsInUse + 1;
  // Every place after g, the free row included, moves up one; the last place left empty.
  const int last = freeRow <= MaxColorDirGroups ? freeRow : MaxColorDirGroups;
  for (int p = g; p < last; ++p) {
    table.groups[p] = table.groups[p + 1];
  }
  table.groups[last] = ColorDirGroup{};
  for (int e = 1; e <= MaxExtensions; ++e) {
    table.groups[last].extensions[e] = FreeSlot;
  }
  --table.groupsInUse;
  const int count = table.groups[g].extensionCount;
  if (cursorSlot > count + 1) {
    cursorSlot = count + 1;
  }
  if (IsFreeRow(g)) {
    cursorSlot = 1;
  }
  modified = true;
}

void DeleteExtension() {
  ColorDirGroup& group = GroupAt(cursorGroup);
  if (cursorSlot > group.extensionCount) {
    return;
  }
  for (int e = cursorSlot; e < group.extensionCount; ++e) {
    group.extensions[e] = group.extensions[e + 1];
  }
  group.extensions[group.extensionCount] = FreeSlot;
  --group.extensionCount;
  if (group.extensionCount == 0) {
    DeleteGroup();
  }
  modified = true;
}

std::optional<ColorPair> ChooseGroupColor() {
  DrawWindow(29, 14, 50, 42, 0, 14, 5, "Choose Color");
  const ColorDirGroup& group = GroupAt(cursorGroup);
  const std::optional<ColorPair> chosen = ChooseColor({group.foreground, group.background});
  DrawColorDirFrame();
  return chosen;
}

void PreviewColorDir() {
  BuildColorDir(currentSection);
  ClearScreen();
  WriteConsoleText(colorDirText[currentSection]);
  ReadKeyCode();
  DrawColorDirFrame();
}

// What a key did on the screen.
enum class KeyResult : uint8_t {
  Stay,    // not a key of the screen
  Redraw,  // the table is drawn again
  Leave,   // F6: back to the main screen
};

KeyResult OnColorDirKey(KeyCode code) {
  const uint8_t c = CharOf(code);
  if (c == ascii::Enter) {
    TypeExtensions();
    modified = true;
    return KeyResult::Redraw;
  }
  if (c == ascii::Esc) {
    return KeyResult::Leave;  // as F6
  }
  if (c != 0) {
    return KeyResult::Stay;
  }
  switch (ScanOf(code)) {
    case scan::Down:
      if (cursorGroup < MaxColorDirGroups) {
        if (cursorGroup < Table().groupsInUse + 1) {
          ++cursorGroup;
        }
        cursorSlot = FirstFreeSlot(cursorGroup);
      }
      return KeyResult::Redraw;
    case scan::Up:
      if (cursorGroup > 1) {
        --cursorGroup;
      }
      cursorSlot = FirstFreeSlot(cursorGroup);
      return KeyResult::Redraw;
    case scan::Right:
      if (cursorSlot < GroupAt(cursorGroup).extensionCount + 1 && cursorSlot < MaxExtensions) {
        ++cursorSlot;
      }
      return KeyResult::Redraw;
    case scan::Left:
      if (cursorSlot > 1) {
        --cursorSlot;
      }
      return KeyResult::Redraw;
    case scan::F9:
      SwitchSection();
      if (cursorGroup > Table().groupsInUse + 1) {
        cursorGroup = 1;
      }
      if (cursorSlot > GroupAt(cursorGroup).extensionCount) {
        cursorSlot = 1;
      }
      return KeyResult::Redraw;
    case scan::CtrlDel:
      DeleteGroup();
      return KeyResult::Redraw;
    case scan::Del:
      DeleteExtension();
      return KeyResult::Redraw;
    case scan::F10:
      PreviewColorDir();
      return KeyResult::Redraw;
    case scan::F1:
      // Esc in the chooser keeps the group's colours.
      if (const std::optional<ColorPair> chosen = ChooseGroupColor()) {
        GroupAt(cursorGroup).foreground = static_cast<int8_t>(chosen->foreground);
        GroupAt(cursorGroup).background = static_cast<int8_t>(chosen->background);
        modified = true;
      }
      return KeyResult::Redraw;
    case scan::F6:
      return KeyResult::Leave;
    default:
      return KeyResult::Stay;
  }
}

}  // namespace

void ColorDirScreen() {
  cursorGroup = 1;
  cursorSlot = 1;
  noteShown = false;
  DrawColorDirFrame();
  DrawColorDirTable(BrowsingCursor());
  for (;;) {
    const KeyCode key = ReadKeyCode();
    ClearNote();
    switch (OnColorDirKey(key)) {
      case KeyResult::Stay:
        break;
      case KeyResult::Redraw:
        DrawColorDirTable(BrowsingCursor());
        break;
      case KeyResult::Leave:
        DrawColorDirTable(BrowsingCursor());  // which builds the section's text once more
        DrawMainScreen();
        return;
    }
  }
}

}  // namespace zel
