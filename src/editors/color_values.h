// The "Choose Color" grid.
#pragma once

namespace zel {

struct ColorPair {
  int foreground = 7;
  int background = 0;
};

// Draws the grid inside a window the caller has drawn and lets the user pick; returns the
// chosen pair (the starting pair when the user leaves without choosing).
ColorPair ChooseColor(ColorPair start);
// Enter on a Color directive: the window, the chooser, the value text and colour fields,
// the main screen redrawn.
void EditColorValue();

}  // namespace zel
