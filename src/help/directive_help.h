// Help for the general directives, shown over the directive list.
#pragma once

#include "help/help_text.h"
#include "model/directive_catalogue.h"

namespace zel {

// Writes the directive's help lines; nothing for a number without help.
void ShowDirectiveHelp(DirectiveNumber number);
// F1 on the main screen: help of the directive under the cursor, one key, the list back.
void RunDirectiveHelp();

// The stored text of a general directive (1..119); no lines for a number without help.
HelpText DirectiveHelpText(DirectiveNumber number);

}  // namespace zel
