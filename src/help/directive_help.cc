// F1 on the main screen: the directive's help text over the list area, then the list again.
#include "help/directive_help.h"

#include <string>

#include "console/keys.h"
#include "console/text_memory.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"

namespace zel {

namespace {

constexpr int ListColumn = 5;
constexpr int ListHeaderRow = 4;
constexpr int ListLastRow = 37;
constexpr int ListWidth = 50;
constexpr TextAttribute HelpAttribute = 7;

}  // namespace

void ShowDirectiveHelp(DirectiveNumber number) {
  int row = ListHeaderRow;
  for (std::string_view line : DirectiveHelpText(number).lines) {
    WriteAt(ListColumn, ++row, line, HelpAttribute);
  }
}

void RunDirectiveHelp() {
  const std::string blanks(ListWidth, ' ');
  for (int row = ListLastRow; row >= ListHeaderRow; --row) {
    WriteAt(ListColumn, row, blanks, HelpAttribute);
  }
  ShowDirectiveHelp(groupBase + cursorRow);
  // The closing key is read completely (an extended key's scan code too) and dropped.
  if (ReadKeyByte() == 0) {
    ReadKeyByte();
  }
  DrawGroupPage(currentGroup);
}

}  // namespace zel
