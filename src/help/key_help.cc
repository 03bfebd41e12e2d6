// The key directive help texts, written into the key list window of the key mapping screen.
#include "help/key_help.h"

#include "console/text_memory.h"

namespace zel {

namespace {

struct KeyHelpGroup {
  int firstIndex, lastIndex;
  TextAttribute attribute;  // the group's bright colour on black
};

// clang-format off
constexpr KeyHelpGroup keyHelpGroups[] = {
// first  last  attribute
  { 1,    18,   13 },  // [General input]  light magenta
  {21,    35,   12 },  // [Cmd-line Edit]  light red
  {41,    48,   11 },  // [Popup Window]   light cyan
  {51,    61,   10 },  // [LIST]           light green
};
// clang-format on

constexpr int HelpColumn = 9;
constexpr int RowAboveHelp = 27;

}  // namespace

void ShowKeyHelp(int helpIndex) {
  for (const KeyHelpGroup& group : keyHelpGroups) {
    if (helpIndex < group.firstIndex || helpIndex > group.lastIndex) {
      continue;
    }
    int row = RowAboveHelp;
    for (std::string_view line : KeyHelpText(helpIndex).lines) {
      WriteAt(HelpColumn, ++row, line, group.attribute);
    }
  }
}

}  // namespace zel
