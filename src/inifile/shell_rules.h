// What the 4DOS shell takes in a line and what it refuses, beyond what the reader needs to
// read the file as the shell does: the rules the check's findings name.
#pragma once

#include <string>
#include <string_view>

#include "model/directive_catalogue.h"

namespace zel {

// A directive whose value the shell reads to the end of the line, a comment included.
bool IsStringItem(DirectiveNumber n);
// A directive whose value the shell reads as one word: a path ends at its first blank.
bool IsPathItem(DirectiveNumber n);
// The longest path value the shell is safe with. Measured: HelpPath of 85 characters or
// TreePath of 86 stops the shell while it starts, 87 overflows its string area.
constexpr int ShellPathLimit = 80;
// A name of older shells' history and directory windows, which the shell refuses now.
bool IsNameRefusedNow(std::string_view name);
// A key text the shell takes: a name of the key-name table but Alt-255, an ASCII code 1..255,
// or "@" and a scan code.
bool ShellReadsKey(std::string_view key);
// Whether the shell reads every word of a colour: numbers, colour names and Bright, Blink, On
// and Border, cut to three letters or not, between blanks, tabs or dashes.
bool ShellReadsColour(std::string_view raw);
// Why the kind of n refuses a value: "is not Yes or No", "is not a number from 0 to 3", ...
std::string RefusalOf(DirectiveNumber n);
// A text as a finding quotes it: 'text'.
std::string Quoted(std::string_view text);

}  // namespace zel
