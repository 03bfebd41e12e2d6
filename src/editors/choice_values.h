// The fixed cycles of the choice directives.
#pragma once

#include <string>
#include <string_view>

#include "model/directive_catalogue.h"

namespace zel {

// The next word of the kind's cycle after the current text (at most 10 characters).
std::string NextChoiceValue(ValueKind kind, std::string_view current);

}  // namespace zel
