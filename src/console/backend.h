// Where the console's cells go and where its keys come from. main.cc installs the terminal
// backend and tests install a HeadlessConsole. Screens never see this.
#pragma once

#include <string_view>

#include "console/key_stroke.h"
#include "console/text_memory.h"

namespace zel {

class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;
  // Before every key wait: the terminal is brought up to date with the cells.
  virtual void Show(const TextMemory& cells) = 0;
  // Blocks until a key arrives; the pair as the enhanced BIOS read delivers it.
  virtual KeyStroke NextKeyStroke() = 0;
  // The cursor hidden, or shown at a cell in a shape, from the next Show on.
  virtual void SetCursor(CursorState cursor) = 0;
  // Blinking or bright backgrounds from now on.
  virtual void SetBitSeven(BitSeven meaning) = 0;
  // Ctrl-Z: the terminal given back and the program stopped as a job; when it continues,
  // the terminal is set up again and the next key wait repaints it.
  virtual void Suspend() = 0;
  // SetTextMode(259): take over the screen. Any other mode: give it back.
  virtual void EnterFullScreen() = 0;
  virtual void LeaveFullScreen() = 0;
  // Ends the process: the screen given back, toStdout and toStderr written, status returned.
  // The headless backend throws ProcessEnded instead.
  [[noreturn]] virtual void EndProcess(int status, std::string_view toStdout,
                                       std::string_view toStderr) = 0;
};

void UseBackend(ConsoleBackend& backend);
ConsoleBackend& Backend();

// Ends the process through the backend (the terminal restored first): the quit command, Ctrl-C
// at a key prompt, a failed file operation at start-up. Signals and a lost terminal restore the
// terminal through the backend's undo stack instead.
[[noreturn]] void EndProcess(int status, std::string_view toStdout = {},
                             std::string_view toStderr = {});

// Run once when a hang-up (the terminal closed) or a request to terminate ends the program:
// after the terminal is given back, before the process dies of the signal. The terminal
// backend runs it at its next key wait (at once when it is waiting), never inside a signal
// handler, so it may write files; a second such signal before then ends the program at once.
using TerminationHook = void (*)(int signal);
void SetTerminationHook(TerminationHook hook);
TerminationHook InstalledTerminationHook();

}  // namespace zel
