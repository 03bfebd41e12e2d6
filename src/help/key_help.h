// Help for the key directives, shown in the key mapping screen's key list window.
#pragma once

#include "help/help_text.h"

namespace zel {

// A key directive's help index is its number less 120: 1..18, 21..37, 41..48, 51..62.
constexpr int KeyHelpDirective(int helpIndex) { return helpIndex + 120; }
constexpr int KeyHelpIndex(int directive) { return directive - 120; }

// Writes the lines of the key directive with that help index (number - 120); nothing for
// an index without a text.
void ShowKeyHelp(int helpIndex);

// The stored text of the key directive with that help index; no lines for an index without
// a text.
HelpText KeyHelpText(int helpIndex);

}  // namespace zel
