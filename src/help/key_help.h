// Help for the key directives, shown in the key mapping screen's key list window.
#pragma once

#include "help/help_text.h"

namespace zel {

// Writes the lines of the key directive with that help index (number - 120); nothing for
// an index without a text.
void ShowKeyHelp(int helpIndex);

// The stored text of the key directive with that help index; no lines for an index without
// a text.
HelpText KeyHelpText(int helpIndex);

}  // namespace zel
