// The section operations as the screens use them: resets, the section display (colour
// fields and the console's background mode) and the section switch.
#pragma once

#include "model/directive_catalogue.h"

namespace zel {

// Alt-Z: the current section to its defaults, main screen redrawn, modified, blinking.
void ResetAll();
// Del or Esc: directive groupBase + cursorRow to its default, its old value blanked,
// cursorRow := 0, modified, the BrightBG rule.
void ResetItem();
// The BrightBG rule after a change of its value: "Yes" bright backgrounds, "No" blinking, any
// other text leaves the console as it is.
void ApplyBrightBGChoice();
// Colour fields from the current section's values; BrightBG chooses the background mode.
void ApplySectionDisplay();
// The other section becomes current, then ApplySectionDisplay.
void SwitchSection();

}  // namespace zel
