// The key directive help texts, written into the key list window of the key mapping screen.
#include "help/key_help.h"

#include "console/text_memory.h"
#include "model/key_directives.h"

namespace zel {

namespace {

// A key group's bright colour on black: light magenta, light red, light cyan, light green.
constexpr TextAttribute groupAttribute[KeyGroupCount + 1] = {0, 13, 12, 11, 10};

constexpr int HelpColumn = 9;
constexpr int RowAboveHelp = 27;

}  // namespace

void ShowKeyHelp(int helpIndex) {
  const int group = KeyGroupOf(KeyHelpDirective(helpIndex));
  if (group == 0) {
    return;
  }
  int row = RowAboveHelp;
  for (std::string_view line : KeyHelpText(helpIndex).lines) {
    WriteAt(HelpColumn, ++row, line, groupAttribute[group]);
  }
}

}  // namespace zel
