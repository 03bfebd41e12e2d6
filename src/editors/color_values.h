// The "Choose Color" grid.
#pragma once

#include <string>

namespace zel {

struct ColorPair {
  int foreground = 7;
  int background = 0;
  friend bool operator==(const ColorPair&, const ColorPair&) = default;
};

// Draws the grid, the sample and the cross-hair inside a window the caller has drawn and
// lets the user move over the 256 pairs; returns the pair accepted with Enter. There is no
// way out without accepting, and Enter is refused on a pair that cannot be read (a dark
// foreground on its own background colour).
ColorPair ChooseColor(ColorPair start);
// Enter on a Color directive: the window, the chooser, the value text and colour fields,
// the main screen redrawn.
void EditColorValue();

// The value text of a Color directive: '7', '15 On 1'.
std::string ColorValueText(ColorPair pair);

}  // namespace zel
