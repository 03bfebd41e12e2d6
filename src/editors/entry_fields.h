// The in-place entry fields of the main screen (and the 10-character key entry).
#pragma once

#include <string>
#include <string_view>

namespace zel {

// Edits the value text of the directive under the cursor; sets modified only on a change.
void NumberField(int column, int row, int minValue, int maxValue, int digits);
// Returns the typed text (at most `width` characters; may be empty).
std::string TextField(int column, int row, int width);
// Returns the new cursor-percentage value text.
std::string PercentField(std::string_view current, int column, int row);
// Returns the new value text from one key press.
std::string CharacterField(int column, int row);

}  // namespace zel
