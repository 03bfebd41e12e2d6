// The keyboard reads over the backend's key strokes.
#include "console/keys.h"

#include <optional>

#include "console/backend.h"
#include "console/text_memory.h"

namespace zel {

namespace {

std::optional<uint8_t> pendingScanCode;

KeyStroke WaitForKey() {
  ConsoleBackend& backend = Backend();
  backend.Show(Screen());
  return backend.NextKeyStroke();
}

// A key wait at which Ctrl-Z stops the program, as it does every terminal program.
KeyStroke WaitForKeyOrSuspend() {
  for (;;) {
    const KeyStroke key = WaitForKey();
    if (key != CtrlZ) {
      return key;
    }
    Backend().Suspend();
  }
}

// The standard read turns the grey block's 224 into an extended key.
uint8_t StandardChar(KeyStroke key) { return key.charCode == 224 ? 0 : key.charCode; }

KeyCode StandardCode(KeyStroke key) {
  if (key == CtrlC) {
    EndProcess(255);
  }
  const uint8_t c = StandardChar(key);
  if (c != 0) {
    return c;
  }
  return static_cast<KeyCode>(key.scanCode << 8);
}

}  // namespace

void ResetConsole() {
  ResetTextMemory();
  ResetKeyboard();
}

KeyCode ReadKeyCode() { return StandardCode(WaitForKeyOrSuspend()); }

KeyCode ReadKeyCodeWithCtrlZ() { return StandardCode(WaitForKey()); }

uint8_t ReadKeyByte() {
  if (pendingScanCode) {
    const uint8_t scan = *pendingScanCode;
    pendingScanCode.reset();
    return scan;
  }
  const KeyStroke key = WaitForKeyOrSuspend();
  const uint8_t c = StandardChar(key);
  if (c == 0) {
    if (key.scanCode == 0) {
      return 3;  // Ctrl-Break delivers neither a character nor a scan code
    }
    pendingScanCode = key.scanCode;
  }
  return c;
}

KeyStroke ReadKeyStroke() { return WaitForKey(); }

void ResetKeyboard() { pendingScanCode.reset(); }

}  // namespace zel
