// The headless backend: text memory and keys without a terminal.
#include "console/headless_console.h"

#include "console/keys.h"

namespace zel {

// previous_ is read before UseBackend replaces the installed backend, so the destructor can put it
// back. Nested consoles must therefore be destroyed in reverse order.
HeadlessConsole::HeadlessConsole(std::vector<KeyStroke> keys)
    : keys_(keys.begin(), keys.end()), previous_(&Backend()) {
  ResetTextMemory();
  ResetKeyboard();
  UseBackend(*this);
}

HeadlessConsole::~HeadlessConsole() { UseBackend(*previous_); }

std::string HeadlessConsole::Text(int column, int row, int length) const {
  return TextAt(column, row, length);
}

uint8_t HeadlessConsole::CharAt(int column, int row) const {
  return Screen().At(column, row).character;
}

TextAttribute HeadlessConsole::AttributeAt(int column, int row) const {
  return Screen().At(column, row).attribute;
}

void HeadlessConsole::Show(const TextMemory& cells) {
  shown_ = cells;
  ++showCount_;
}

// Throws on an empty script where a terminal would block, so a test cannot hang.
KeyStroke HeadlessConsole::NextKeyStroke() {
  if (keys_.empty()) {
    throw KeyScriptEnded();
  }
  const KeyStroke key = keys_.front();
  keys_.pop_front();
  return key;
}

// Throwing meets the noreturn promise while the test runs on; the texts are copied because
// unwinding may destroy what the views point to.
void HeadlessConsole::EndProcess(int status, std::string_view toStdout, std::string_view toStderr) {
  fullScreen_ = false;
  throw ProcessEnded(status, std::string(toStdout), std::string(toStderr));
}

}  // namespace zel
