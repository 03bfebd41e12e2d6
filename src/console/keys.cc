// The keyboard reads over the backend's key strokes.
#include "console/keys.h"

#include <optional>

#include "console/backend.h"

namespace zel {

namespace {

std::optional<uint8_t> pendingScanCode;

KeyStroke WaitForKey() {
  ConsoleBackend& backend = Backend();
  backend.Show(Screen());
  return backend.NextKeyStroke();
}

// The standard read turns the grey block's 224 into an extended key.
uint8_t StandardChar(KeyStroke key) { return key.charCode == 224 ? 0 : key.charCode; }

}  // namespace

KeyCode ReadKeyCode() {
  const KeyStroke key = WaitForKey();
  if (key == CtrlC) {
    EndProcess(255);
  }
  const uint8_t c = StandardChar(key);
  if (c != 0) {
    return c;
  }
  return static_cast<KeyCode>(key.scanCode << 8);
}

uint8_t ReadKeyByte() {
  if (pendingScanCode) {
    const uint8_t scan = *pendingScanCode;
    pendingScanCode.reset();
    return scan;
  }
  const KeyStroke key = WaitForKey();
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
