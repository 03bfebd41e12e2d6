// Key scripts for the headless console: key names as the key-name table spells them
// ("F1", "Alt-S", "Ctrl-Enter", "Enter"), single characters ("a", "2", "é" as UTF-8),
// "Space" for the blank key, "{76,0}" for a raw (scan, char) pair, and "*9" to repeat.
#pragma once

#include <string_view>
#include <vector>

#include "console/key_stroke.h"

namespace zel {

std::vector<KeyStroke> Keys(std::string_view script);
// One key by name; aborts the test program on an unknown name.
KeyStroke Key(std::string_view name);

}  // namespace zel
