// The 4DOS shell's own table of INI items: every name it reads, general and key directives
// alike, with the way it reads the item's value. The shell matches a name by a unique prefix
// of these names, so the reader needs all of them, also those the catalogue lacks.
#pragma once

#include <span>
#include <string_view>

namespace zel {

// How the shell reads an item's value.
enum class ParseType : uint8_t {
  Unsigned,   // decimal digits as far as they go; no sign
  Signed,     // an optional "+" or "-", then digits as far as they go
  Choice,     // one word of the item's list, by a unique prefix
  YesNo,      // Yes or No, by a unique prefix
  Colour,     // colour words: [Bright] [Blink] fg [On [Bright] bg] [Border bc]
  Key,        // a key name, an ASCII code or "@" and a scan code
  Character,  // one character, a key name, or a code
  Path,       // one word: it ends at a blank, a tab or ";"
  String,     // the rest of the line, a comment and trailing blanks included
  Procedure,  // acts where it stands: ClearKeyMap (whatever its value), Include (a file's lines)
};

struct ShellItem {
  std::string_view name;  // as the shell's table spells it
  ParseType type;
  std::string_view choices;  // Choice: the words, blank-separated; empty otherwise
  bool key;                  // a key directive (binds a key) rather than a general one
};

// The shell's items: 115 general directives and 55 key directives.
std::span<const ShellItem> ShellItemTable();

// What a name selects in the shell's table: its item when the name is an item's whole name
// (letter case aside) or a prefix of exactly one item's name.
struct ItemMatch {
  const ShellItem* item = nullptr;  // null: no item, or several (ambiguous)
  bool exact = false;               // the name is the item's whole name
  bool ambiguous = false;           // a prefix of several names, none of them whole
};
ItemMatch MatchShellItem(std::string_view name);

// The same rule for a word of a list ("Yes No", "Overstrike Insert ..."): the index of the
// word it selects, -1 when none or several.
int MatchChoiceWord(std::string_view choices, std::string_view word);

}  // namespace zel
