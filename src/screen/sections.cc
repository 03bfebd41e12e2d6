// The section operations of the screens: the two resets, the section display (colour
// fields and the console's background mode) and the section switch.
#include "screen/sections.h"

#include <string>

#include "console/text_memory.h"
#include "model/section_values.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"

namespace zel {

namespace {

// The cells from column 26 that a value of this kind can cover, with its leading blank.
int BlankingWidth(DirectiveNumber n) {
  switch (catalogue.kind[n]) {
    case ValueKind::Number:
    case ValueKind::OptionalNumber:
      return 1 + catalogue.digits[n];
    case ValueKind::Character:
      return 9;
    case ValueKind::Text:
      return 23;
    case ValueKind::Color:
      return 13;
    default:
      return 1;
  }
}

}  // namespace

void ResetAll() {
  ResetSectionValues(currentSection);
  DrawMainScreen();
  modified = true;
  SetBlinking();
}

void ResetItem() {
  const DirectiveNumber n = groupBase + cursorRow;
  ResetValue(currentSection, n);
  WriteAt(26, cursorRow + 4, std::string(BlankingWidth(n), ' '), 7);
  cursorRow = 0;
  modified = true;
  ApplyBrightBGChoice();
}

void ApplyBrightBGChoice() {
  const ValueText& brightBG = CurrentValue(BrightBGDirective);
  if (brightBG == "Yes") {
    SetBrightBackground();
  } else if (brightBG == "No") {
    SetBlinking();
  }
}

void ApplySectionDisplay() {
  ComputeColorFields();
  if (BrightBGIsYes()) {
    SetBrightBackground();
  } else {
    SetBlinking();
  }
}

void SwitchSection() {
  currentSection = currentSection == Primary ? Secondary : Primary;
  ApplySectionDisplay();
}

}  // namespace zel
