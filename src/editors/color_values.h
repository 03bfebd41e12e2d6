// The "Choose Color" grid.
#pragma once

#include <optional>

#include "model/color_value.h"

namespace zel {

// Draws the grid, the sample, the cross-hair and the name of the pair under it ("Bright
// White" over "on Blue") inside a window the caller has drawn and lets the user move over
// the 256 pairs; returns the pair accepted with Enter, or nothing at Esc. Enter is refused on
// a pair that cannot be read (a dark foreground on its own background colour).
std::optional<ColorPair> ChooseColor(ColorPair start);
// Enter on a Color directive: the window, the chooser (on light grey on black for an unset
// colour), the value text and colour fields, the main screen redrawn. False when Esc left
// the chooser and nothing changed.
bool EditColorValue();

}  // namespace zel
