// The "Choose Color" grid.
#pragma once

#include "model/color_value.h"

namespace zel {

// Draws the grid, the sample and the cross-hair inside a window the caller has drawn and
// lets the user move over the 256 pairs; returns the pair accepted with Enter. There is no
// way out without accepting, and Enter is refused on a pair that cannot be read (a dark
// foreground on its own background colour).
ColorPair ChooseColor(ColorPair start);
// Enter on a Color directive: the window, the chooser, the value text and colour fields,
// the main screen redrawn.
void EditColorValue();

}  // namespace zel
