// The in-place entry fields of the main screen (and the 10-character key entry). Each shows
// the terminal's cursor at its insertion point while it is open and hides it again.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// Digits typed into `digits` blue cells at (column, row) become the value text of the
// directive under the cursor when they are within the bounds; an empty or out-of-bounds entry
// keeps the old text, and the description line says why a number or a key was refused
// ("99999 refused. Environment: 160 to 32767"). Sets modified only when the text changed;
// erases the field afterwards.
void NumberField(int column, int row, int minValue, int maxValue, int digits);
// Text of up to `maxLength` characters (at least `width`) typed into `width` blue cells,
// without blanks or ";"; returns it at Enter (it may be empty). A longer text scrolls in the
// cells, with a marker beside the field where characters are hidden; Left, Right, Home and
// End move the insertion point, Del deletes at it, Backspace before it, Ins switches between
// inserting and overwriting, Esc empties the text. With a directive's name, what the field
// refuses is said on the description line. The field is left on the screen for the caller
// to overwrite; the cells beside it are put back.
std::string TextField(int column, int row, int width, int maxLength = 0,
                      std::string_view name = {});
// The cursor percentage -1..100 picked with the arrow keys in four red cells; returns it at
// Enter.
std::string PercentField(std::string_view current, int column, int row);
// Waits for one key that makes a character value ("X", "Ctrl-X", "255") and returns it;
// a character it refuses is named on the description line. The prompt is erased afterwards.
std::string CharacterField(int column, int row);

}  // namespace zel
