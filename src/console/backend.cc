// The installed backend, and a silent one for programs that have not installed any.
#include "console/backend.h"

#include <cstdlib>
#include <stdexcept>

namespace zel {

namespace {

class NoBackend : public ConsoleBackend {
 public:
  void Show(const TextMemory&) override {}
  KeyStroke NextKeyStroke() override { throw std::logic_error("no console backend installed"); }
  void SetCursor(CursorState) override {}
  void SetBitSeven(BitSeven) override {}
  void Suspend() override {}
  void EnterFullScreen() override {}
  void LeaveFullScreen() override {}
  [[noreturn]] void EndProcess(int status, std::string_view, std::string_view) override {
    std::exit(status);
  }
};

NoBackend noBackend;
ConsoleBackend* installed = &noBackend;
TerminationHook terminationHook = nullptr;

}  // namespace

void UseBackend(ConsoleBackend& backend) { installed = &backend; }

ConsoleBackend& Backend() { return *installed; }

void SetTerminationHook(TerminationHook hook) { terminationHook = hook; }

TerminationHook InstalledTerminationHook() { return terminationHook; }

void EndProcess(int status, std::string_view toStdout, std::string_view toStderr) {
  installed->EndProcess(status, toStdout, toStderr);
  std::abort();  // a backend that returns here is broken
}

}  // namespace zel
