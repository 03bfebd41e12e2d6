// F7: every general directive of the current section with its value and default, forty
// to a page, "***" where the value is the default.
#include "shell/listing.h"

#include <string>

#include "console/keys.h"
#include "console/text_memory.h"
#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "screen/main_screen.h"

namespace zel {

namespace {
constexpr int PageRows = 40;
constexpr int Pages = 3;
}  // namespace

void ShowDirectiveListing() {
  SetClearBackground(0);
  ClearScreen();
  for (int page = 1; page <= Pages; ++page) {
    if (page > 1) {
      ClearScreen();
    }
    const int first = PageRows * (page - 1);
    for (DirectiveNumber n = first + 1; n <= first + PageRows; ++n) {
      const std::string_view name = DirectiveName(n);
      if (name.empty()) {
        continue;
      }
      const int r = n - first;
      const ValueText& value = CurrentValue(n);
      const FixedText<20>& defaultText = catalogue.defaultText[n];
      WriteAt(1, r, NumberToText(static_cast<int16_t>(n)) + "  " + std::string(name), 7);
      WriteAt(30, r, value.shown(), 7);
      WriteAt(50, r, defaultText, 7);
      if (value.view() == defaultText.view()) {
        WriteAt(70, r, "***", 14);
      }
    }
    ReadKeyCode();
  }
  DrawMainScreen();
}

}  // namespace zel
