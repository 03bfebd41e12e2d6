// How the 4DOS shell reads a value of each parse type, where the model has no rule of its
// own: numbers, characters and keys, and the names it no longer knows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

// The number the shell reads at the start of a value: decimal digits as far as they go
// ("640x" is 640, "1e1" 1), after a "+" or "-" only when `signedItem`. Nothing when no digit
// comes first, for a sign of an unsigned item, or past 16 bits.
std::optional<int> ReadShellNumber(std::string_view value, bool signedItem);
// Whether the shell takes a value as a character: one character, a code 0..255 (digits as
// far as they go), or the name of a key that types a character ("Esc", "Ctrl-X", "Es").
bool ShellReadsCharacter(std::string_view value);

// What the shell makes of a key text: a key name (modifiers and name each by a unique
// prefix: "Ent", "Sh-F1"), a code 1..255 or "@" and a scan code 1..255 (digits as far as they
// go), any other single character or a "-" first, taken as codes; anything else it refuses
// ("0", "@", "@0", "@256", "Alt-255", "Ctrl-", "Xyz").
enum class KeyVerdict : uint8_t { Taken, Refused };
KeyVerdict ShellKeyVerdict(std::string_view key);

// Which key a key text the shell takes names, so that two texts of one key compare equal:
// F1, f1 and @59 are one key, 1 and Ctrl-A another, Ctrl-Bksp and 127 a third.
std::string ShellKeyIdentity(std::string_view key);

// A name of older shells' history and directory windows, which the shell refuses now.
bool IsNameRefusedNow(std::string_view name);
// A text as a finding quotes it: 'text'.
std::string Quoted(std::string_view text);

}  // namespace zel
