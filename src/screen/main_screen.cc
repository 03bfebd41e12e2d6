// The main screen: shaded background and outer frame, the Configuration window with the
// group page and key legend, and the Group, Pri/Sec and About windows.
#include "screen/main_screen.h"

#include <string>

#include "console/text_memory.h"
#include "inifile/layout_save.h"
#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "screen/screen_state.h"

namespace zel {

namespace {

// clang-format off
constexpr std::string_view keyLegend[] = {
    "       \x11 \x10 - Change Group        F1 - Help",
    "       \x1E \x1F - Up/Down          Alt-S - Save",
    " PgUp/PgDn - Up/Down 3        Alt-X - Quit      ",
    "  Home/End - Top/Bottom         F10 - Redraw    ",
    "     Enter - Change Value  Del, Esc - Reset Item",
    "        F5 - Key Mapping      Alt-Z - Reset All ",
    "        F6 - Color Dir           F9 - Pri/Sec   ",
    "                              Alt-U - Undo      ",
};
// clang-format on

constexpr std::string_view ListHeader = " [Directive]          [Value]       [Range]       ";
constexpr std::string_view RowSkeleton = "                    =                             ";
constexpr std::string_view AboutTitle = "     ZEL 0.93     ";
constexpr std::string_view AboutCredit = "  ZEL developers  ";
// The window's frame stands in columns 58 and 77, which leaves 59..76, 18 cells; a longer text
// would overwrite the right side.
static_assert(AboutCredit.size() == 18);
// Under the credit while saves keep the file's layout.
constexpr std::string_view AboutKeepLayout = " Save keeps layout";
static_assert(AboutKeepLayout.size() == 18);

}  // namespace

void DrawMainScreen() {
  DrawBackground();
  DrawWindow(4, 3, 55, 47, 0, 3, 4, "Configuration");
  DrawWindow(58, 9, 77, 17, 0, 2, 5, "Group");
  DrawGroupTabs();
  DrawKeyLegend();
  DrawAboutBox();
  DrawValueColumn(currentGroup);
  DrawGroupPage(currentGroup);
  DrawSectionBox();
}

namespace {

// The last note on the description line reached beyond its blanked columns.
bool descriptionOverhang = false;

void DrawBottomFrameLine() {
  const std::string line(78, glyph::DoubleHorizontal);
  WriteAt(1, 50, glyph::DoubleBottomLeft + line + glyph::DoubleBottomRight, 94);
}

}  // namespace

void DrawDescriptionText(std::string_view text, bool note) {
  // This has to come before the blanks and the text, since it repaints the whole of row 50.
  if (descriptionOverhang) {
    DrawBottomFrameLine();
  }
  WriteAt(17, 50, std::string(46, ' '), 27);
  const int halfUp = static_cast<int>((text.size() + 1) / 2);
  const int start = 39 - halfUp;
  WriteAt(start, 50, " " + std::string(text) + " ", 27);
  // With its two blanks a text of 44 characters fills columns 17..62 exactly; one of 45 starts at
  // 16 and counts as overhanging. A plain description clears the flag, so its spill stays.
  descriptionOverhang = note && (start < 17 || start + static_cast<int>(text.size()) + 2 > 63);
}

void DrawBackground() {
  // 79 columns are enough, as the frame drawn afterwards covers column 80.
  const std::string shade(79, glyph::Shade);
  for (int row = 1; row <= ScreenRows; ++row) {
    WriteAt(1, row, shade, 53);
  }
  const std::string line(78, glyph::DoubleHorizontal);
  WriteAt(1, 1, glyph::DoubleTopLeft + line + glyph::DoubleTopRight, 94);
  DrawBottomFrameLine();
  // The bottom line has just been drawn whole, so no note is left to clear away.
  descriptionOverhang = false;
  const std::string side(1, glyph::DoubleVertical);
  for (int row = 2; row <= 49; ++row) {
    WriteAt(1, row, side, 94);
    WriteAt(80, row, side, 94);
  }
}

void DrawGroupPage(int group) {
  WriteAt(5, 4, ListHeader, 103);
  const DirectiveGroup& page = directiveGroups[group];
  // Set before the loops, which take the row count and the directive numbers from them: row r
  // shows directive groupBase + r on screen row r + 4.
  groupBase = page.offset;
  groupCount = page.count;
  WriteAt(6, 3, page.title, 79);
  for (int r = 1; r <= groupCount; ++r) {
    WriteAt(5, r + 4, RowSkeleton, GroupColour(group));
    const std::string label = RangeLabel(groupBase + r);
    if (!label.empty()) {
      WriteAt(41, r + 4, label, 8);
    }
  }
  const std::string blanks(50, ' ');
  // Clears what a longer group left below this one. Row 33 lands on screen row 37, just above the
  // legend's rule on row 38.
  for (int r = groupCount + 1; r <= 33; ++r) {
    WriteAt(5, r + 4, blanks, 7);
  }
}

// The rows come from groupBase and groupCount; the parameter only chooses the colour.
void DrawValueColumn(int group) {
  for (DirectiveNumber n = groupBase + 1; n <= groupBase + groupCount; ++n) {
    const ValueText& value = CurrentValue(n);
    TextAttribute attribute = GroupColour(group);
    // A value equal to its default is shown in plain grey, so changed ones stand out in the
    // group's colour.
    if (value == catalogue.defaultText[n].view()) {
      attribute = 7;
    }
    // Tested last, so a colour item shows its own colours even at its default. Here maxValue holds
    // the background and minValue the foreground: 1 and 14 give 30, yellow on blue.
    if (catalogue.kind[n] == ValueKind::Color) {
      attribute = static_cast<TextAttribute>(catalogue.maxValue[n] * 16 + catalogue.minValue[n]);
    }
    // The two blanks wipe the end of an earlier value up to two characters longer.
    WriteAt(27, n - groupBase + 4, std::string(value.shown()) + "  ", attribute);
  }
}

void DrawGroupTabs() {
  for (int g = 1; g <= GroupCount; ++g) {
    // The current tab keeps its foreground and gets the dark shade of the same colour behind it:
    // group 1 gives 5 * 16 + 13 = 93, light magenta on magenta.
    const auto attribute =
        g == currentGroup ? static_cast<TextAttribute>((6 - g) * 16 + 14 - g) : GroupColour(g);
    WriteAt(59, g + 10, groupLabel[g], attribute);
  }
}

// The eight lines fill rows 39..46; a ninth would overwrite the window's bottom edge on row 47.
void DrawKeyLegend() {
  WriteAt(6, 38, std::string(48, glyph::SingleHorizontal), 7);
  int row = 39;
  for (std::string_view line : keyLegend) {
    WriteAt(6, row++, line, 7);
  }
}

void DrawSectionBox() {
  DrawWindow(58, 20, 77, 25, 0, 3, 5, "Pri/Sec");
  WriteAt(59, 22, "     Primary      ", currentSection == Primary ? 25 : 7);
  WriteAt(59, 23, "    Secondary     ", currentSection == Secondary ? 25 : 7);
}

void DrawAboutBox() {
  DrawWindow(58, 35, 77, 41, 0, 2, 5, "About");
  WriteAt(59, 37, AboutTitle, 7);
  WriteAt(59, 39, AboutCredit, 7);
  if (KeepLayout()) {
    WriteAt(59, 40, AboutKeepLayout, 14);
  }
}

}  // namespace zel
