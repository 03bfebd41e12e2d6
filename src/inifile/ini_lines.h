// The lines both ways of saving write for the model: which values and key rows a save writes,
// and the line of a directive in the regenerated layout.
#pragma once

#include <string>
#include <string_view>

#include "model/directive_catalogue.h"
#include "model/key_directives.h"
#include "model/section_values.h"

namespace zel {

constexpr int LastGeneralDirective = 119;

// Name, " = ", value and, but after a text value, the description as a comment from column 46.
std::string DirectiveLine(DirectiveNumber n, std::string_view value);
// A general directive's value is written when a line or an editor stated it, or when it
// differs from the default; an empty value is not, since the shell skips a line without one,
// and ClearKeyMap only as On, since the shell empties the key table at any ClearKeyMap line.
bool WritesValue(DirectiveNumber n, const ValueText& value);
// A key row is written unless it is a free slot.
bool WritesKeyLine(const KeyAssignment& assignment);

}  // namespace zel
