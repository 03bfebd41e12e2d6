// The in-place entry fields of the main screen (and the 10-character key entry).
#pragma once

#include <string>
#include <string_view>

namespace zel {

// Digits typed into `digits` blue cells at (column, row) become the value text of the
// directive under the cursor when they are within the bounds; an empty or out-of-bounds entry
// keeps the old text. Sets modified only when the text changed; erases the field afterwards.
void NumberField(int column, int row, int minValue, int maxValue, int digits);
// Text typed into `width` blue cells, without blanks or ";"; returns it at Enter (it may be
// empty). The field is left on the screen for the caller to overwrite.
std::string TextField(int column, int row, int width);
// The cursor percentage -1..100 picked with the arrow keys in four red cells; returns it at
// Enter.
std::string PercentField(std::string_view current, int column, int row);
// Waits for one key that makes a character value ("X", "Ctrl-X", "255") and returns it;
// the prompt is erased afterwards.
std::string CharacterField(int column, int row);

}  // namespace zel
