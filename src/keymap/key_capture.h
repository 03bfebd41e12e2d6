// Giving a key assignment its key on the key mapping screen: by pressing the key (capture)
// or by typing its name.
#pragma once

#include <string>

namespace zel {

enum class KeyEntryMode { Capture, Typed };

// Waits for one key press and returns its name; empty for a key without a name.
std::string CaptureKeyName();

// A new row for the selected directive at the end of the current section's list, keyed by
// capture or typing; taken back when the key has no name or the typed name is empty.
// Nothing happens when the list is full.
void AddAssignment(KeyEntryMode mode);

// A new key for the row under the list's cursor; the old key stays when the key has no name
// or the typed name is empty. Pre: the list is not empty.
void RekeyAssignment(KeyEntryMode mode);

}  // namespace zel
