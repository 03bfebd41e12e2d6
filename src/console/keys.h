// The three keyboard reads. Each first shows the text memory on the terminal.
#pragma once

#include <cstdint>

#include "console/key_stroke.h"

namespace zel {

// The standard read: a character in the low byte, or 0 and the scan code in the high byte
// (the grey block's 224 becomes 0). Ctrl-C here is the break: the process ends with 255.
// Ctrl-Z suspends the program (the backend's Suspend) and the read waits on.
KeyCode ReadKeyCode();

// The standard read where Ctrl-Z is data, the character 26, for a field that takes any key.
KeyCode ReadKeyCodeWithCtrlZ();

// The BIOS read of one byte: an extended key returns 0 and keeps its scan code pending,
// which the next call returns without waiting. Ctrl-C is an ordinary key (3); Ctrl-Z
// suspends, as in ReadKeyCode.
uint8_t ReadKeyByte();

// The raw enhanced read: scan code and character code together. Ctrl-C is (46, 3), Ctrl-Z
// (44, 26): key capture takes every key as it is.
KeyStroke ReadKeyStroke();

// Forgets a pending scan code of ReadKeyByte (a fresh process has none).
void ResetKeyboard();
// The text memory and the keyboard as a fresh process has them.
void ResetConsole();

}  // namespace zel
