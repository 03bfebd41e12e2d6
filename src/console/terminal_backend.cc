// The backend on a real terminal: raw mode, the alternate screen and the key protocols as a
// stack of undo steps, the diff flush at every key wait, the size notice, and the restore on
// every way out (the exit path, a break, signals from outside, suspend and resume, crashes).
#include "console/terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/key_decoder.h"
#include "console/screen_renderer.h"

namespace zel {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds ProbeWait{200};

// ---- What is undone at the end: fixed storage, so that a signal handler can walk it. ----

struct UndoStep {
  char bytes[48];
  uint8_t length;
  bool restoreTermios;  // the terminal settings saved at start
};

UndoStep undoSteps[24];
volatile sig_atomic_t undoCount = 0;
int ttyIn = 0;
int ttyOut = 1;
termios savedTermios;
int wakePipe[2] = {-1, -1};

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      if (errno == EAGAIN) {
        pollfd p{fd, POLLOUT, 0};
        poll(&p, 1, 100);
        continue;
      }
      return;  // the terminal is gone: nothing more to show
    }
    data += n;
    length -= static_cast<size_t>(n);
  }
}

void WriteAll(int fd, std::string_view text) { WriteAll(fd, text.data(), text.size()); }

void PushUndo(std::string_view bytes, bool restoreTermios = false) {
  const int n = undoCount;
  if (n >= static_cast<int>(std::size(undoSteps)) || bytes.size() > sizeof undoSteps[0].bytes) {
    return;
  }
  UndoStep& step = undoSteps[n];
  if (!bytes.empty()) {
    std::memcpy(step.bytes, bytes.data(), bytes.size());
  }
  step.length = static_cast<uint8_t>(bytes.size());
  step.restoreTermios = restoreTermios;
  undoCount = n + 1;
}

// Undoes every step, last first. Async-signal-safe: write and tcsetattr only.
void UndoAll() {
  while (undoCount > 0) {
    const int n = undoCount - 1;
    undoCount = n;
    const UndoStep& step = undoSteps[n];
    if (step.restoreTermios) {
      // A background process would be stopped by tcsetattr; the restore must go through.
      struct sigaction ignore {
      }, previous{};
      ignore.sa_handler = SIG_IGN;
      sigaction(SIGTTOU, &ignore, &previous);
      tcsetattr(ttyIn, TCSAFLUSH, &savedTermios);
      sigaction(SIGTTOU, &previous, nullptr);
    } else {
      WriteAll(ttyOut, step.bytes, step.length);
    }
  }
}

// Undoes every step with the signals that also undo them held off.
void UndoAllNow() {
  sigset_t all, previous;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &previous);
  UndoAll();
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

void Wake(char reason) {
  const int saved = errno;
  [[maybe_unused]] ssize_t ignored = ::write(wakePipe[1], &reason, 1);
  errno = saved;
}

// ---- Signals. ----

// Termination and crashes: restore, then die of the same signal with its default action.
// The signal's default action from now on, and the signal no longer held off.
void DefaultActionFor(int signal) {
  struct sigaction dflt {};
  dflt.sa_handler = SIG_DFL;
  sigaction(signal, &dflt, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// A hang-up or terminate request that waits for the next key wait, where the termination
// hook runs outside the handler.
volatile sig_atomic_t endingSignal = 0;

void OnFatalSignal(int signal) {
  if ((signal == SIGHUP || signal == SIGTERM) && InstalledTerminationHook() != nullptr &&
      endingSignal == 0 && wakePipe[1] >= 0) {
    endingSignal = signal;
    Wake('T');
    return;
  }
  UndoAll();
  DefaultActionFor(signal);
  raise(signal);
}

// The terminal given back, the termination hook, then death by the signal.
[[noreturn]] void EndOnSignal(int signal) {
  UndoAllNow();
  if (const TerminationHook hook = InstalledTerminationHook()) {
    hook(signal);
  }
  DefaultActionFor(signal);
  raise(signal);
  std::_Exit(128 + signal);
}

void OnSuspend(int);

void InstallSuspendHandler() {
  struct sigaction action {};
  action.sa_handler = &OnSuspend;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
}

// SIGTSTP (from outside, or sent by Suspend for Ctrl-Z, which is a key in raw mode): give the
// terminal back, stop, and on SIGCONT have the key wait set it up again and repaint.
void OnSuspend(int) {
  const int saved = errno;
  UndoAll();
  DefaultActionFor(SIGTSTP);
  raise(SIGTSTP);
  // Continued.
  InstallSuspendHandler();
  Wake('C');
  errno = saved;
}

void OnResume(int) { Wake('C'); }
void OnResize(int) { Wake('W'); }

// The stack the fatal signals are handled on, so that a stack overflow still restores the
// terminal.
alignas(16) char fatalSignalStack[64 * 1024];

void InstallSignalHandlers() {
  stack_t stack{};
  stack.ss_sp = fatalSignalStack;
  stack.ss_size = sizeof fatalSignalStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = &OnFatalSignal;
  action.sa_flags = SA_ONSTACK;
  for (int s :
       {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
    sigaction(s, &action, nullptr);
  }
  InstallSuspendHandler();
  action.sa_flags = SA_RESTART;
  action.sa_handler = &OnResume;
  sigaction(SIGCONT, &action, nullptr);
  action.sa_handler = &OnResize;
  sigaction(SIGWINCH, &action, nullptr);
}

// The Linux console's shift state (TIOCLINUX 6): Shift is bit 0, Ctrl bit 2, Alt bit 3.
uint8_t LinuxHeldModifiers() {
  char state = 6;
  if (ioctl(ttyIn, TIOCLINUX, &state) != 0) {
    return 0;
  }
  return static_cast<uint8_t>(((state & 1) ? ShiftHeld : 0) | ((state & 4) ? CtrlHeld : 0) |
                              ((state & 8) ? AltHeld : 0));
}

// ---- The backend. ----

class TerminalBackend final : public ConsoleBackend {
 public:
  TerminalBackend();
  void Show(const TextMemory& cells) override;
  KeyStroke NextKeyStroke() override;
  void SetCursor(CursorState cursor) override { cursor_ = cursor; }
  void SetBitSeven(BitSeven meaning) override;
  void Suspend() override;
  void EnterFullScreen() override;
  void LeaveFullScreen() override;
  [[noreturn]] void EndProcess(int status, std::string_view toStdout,
                               std::string_view toStderr) override;

 private:
  void Enter(bool probe);
  void Probe();
  bool ReadInput(milliseconds timeout);  // false on nothing read
  void HandleWake();
  void ReadSize();
  void Paint();
  void ShowSizeNotice();
  void AppendCursor(std::string& out);
  bool TooSmall() const { return columns_ < ScreenColumns || rows_ < ScreenRows; }

  KeyDecoder decoder_;
  ScreenRenderer renderer_;
  const TextMemory* cells_ = nullptr;
  bool active_ = false;
  bool kitty_ = false;
  bool probed_ = false;
  bool noticeShown_ = false;
  int columns_ = ScreenColumns;
  int rows_ = ScreenRows;
  Clock::time_point accountedUntil_ = Clock::now();  // input time told to the decoder
  int startColumns_ = 0;
  int startRows_ = 0;
  std::string out_;
  // The cursor the program asks for, and what the terminal was last sent of it.
  CursorState cursor_{};
  bool cursorShown_ = false;
  CursorStyle shapeSent_ = CursorStyle::Hidden;  // Hidden: no shape sent since Enter
};

TerminalBackend::TerminalBackend() {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    ttyIn = fd;
    ttyOut = fd;
  }
  if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    wakePipe[0] = wakePipe[1] = -1;
  }
  SgrStyle style;
  const char* colorterm = std::getenv("COLORTERM");
  if (colorterm &&
      (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0)) {
    style.depth = ColourDepth::TrueColour;
  }
  const char* term = std::getenv("TERM");
  style.linuxConsole = term && std::strcmp(term, "linux") == 0;
  // GNU screen erases in the default colours unless told otherwise (its defbce is off); tmux,
  // which may also call itself "screen", fills with the background as every other terminal.
  style.backgroundErase =
      !(term && std::strncmp(term, "screen", 6) == 0 && std::getenv("STY") != nullptr);
  renderer_.SetStyle(style);
  KeyDecoderOptions options;
  options.escWait = EscWaitFromEnvironment();
  options.linuxConsole = style.linuxConsole;
  if (style.linuxConsole) {
    options.heldModifiers = &LinuxHeldModifiers;
  }
  termios t{};
  if (tcgetattr(ttyIn, &t) == 0 && t.c_cc[VERASE] == 0x08) {
    options.eraseByte = 0x08;
  }
  decoder_ = KeyDecoder(options);
  InstallSignalHandlers();
  std::atexit([] { UndoAllNow(); });
  std::set_terminate([] {
    UndoAllNow();
    std::abort();
  });
}

void TerminalBackend::Enter(bool probe) {
  if (tcgetattr(ttyIn, &savedTermios) != 0) {
    return;  // not a terminal: nothing to take over
  }
  termios raw = savedTermios;
  cfmakeraw(&raw);  // no echo, not canonical, no signal keys: Ctrl-C arrives as a key
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(ttyIn, TCSAFLUSH, &raw);
  PushUndo({}, true);

  std::string enter;
  const bool linuxConsole = renderer_.style().linuxConsole;
  // DECSET 1049: the alternate screen, the cursor saved
  enter += "\x1b[?1049h";
  // DECRST 1049: back to the main screen
  PushUndo("\x1b[?1049l");
  if (linuxConsole) {
    // SGR 0, CUP, ED 2: the Linux console has no alternate screen, so it is cleared instead
    PushUndo("\x1b[0m\x1b[H\x1b[2J");
  }
  WriteAll(ttyOut, enter);
  if (probe && !probed_) {
    Probe();
  }
  enter.clear();
  // DECTCEM off: the cursor hidden
  enter += "\x1b[?25l";
  // DECTCEM on: the cursor shown
  PushUndo("\x1b[?25h");
  // DECAWM off: no wrap after column 80
  enter += "\x1b[?7l";
  // DECAWM on
  PushUndo("\x1b[?7h");
  // SGR 0 when leaving: the user's colours back
  PushUndo("\x1b[0m");
  if (kitty_) {
    // kitty keyboard protocol: push flags 1 (disambiguate escape codes)
    enter += "\x1b[>1u";
    // kitty keyboard protocol: pop the flags
    PushUndo("\x1b[<u");
  } else {
    // XTSAVE 1036: remember metaSendsEscape
    enter += "\x1b[?1036s";
    // DECSET 1036: metaSendsEscape on, Alt as an Esc prefix
    enter += "\x1b[?1036h";
    // XTRESTORE 1036
    PushUndo("\x1b[?1036r");
    // XTMODKEYS: modifyOtherKeys level 2
    enter += "\x1b[>4;2m";
    // XTMODKEYS: modifyOtherKeys back to the terminal's default
    PushUndo("\x1b[>4m");
  }
  if (probe) {
    ReadSize();
    startColumns_ = columns_;
    startRows_ = rows_;
    if (TooSmall() || columns_ != ScreenColumns || rows_ != ScreenRows) {
      // XTWINOPS 8: ask for 50 rows of 80 columns (honoured by some terminals)
      enter += "\x1b[8;50;80t";
    }
  }
  WriteAll(ttyOut, enter);
  active_ = true;
  renderer_.Invalidate();
  noticeShown_ = false;
  cursorShown_ = false;
  shapeSent_ = CursorStyle::Hidden;
}

// Asks for the kitty protocol's flags, then for the device attributes, which every terminal
// answers; keys typed meanwhile stay in the decoder.
void TerminalBackend::Probe() {
  probed_ = true;
  // kitty keyboard protocol: query the flags
  WriteAll(ttyOut, "\x1b[?u");
  // DA1: primary device attributes, the end marker of the answers
  WriteAll(ttyOut, "\x1b[c");
  const auto deadline = Clock::now() + ProbeWait;
  while (!decoder_.replies().deviceAttributes && Clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    ReadInput(left.count() > 0 ? left : milliseconds{1});
  }
  kitty_ = decoder_.replies().kittyFlags.has_value();
}

void TerminalBackend::ReadSize() {
  winsize size{};
  if (ioctl(ttyOut, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns_ = size.ws_col;
    rows_ = size.ws_row;
  }
  renderer_.SetTerminalSize(columns_, rows_);
}

bool TerminalBackend::ReadInput(milliseconds timeout) {
  pollfd fds[2] = {
      {ttyIn,       POLLIN, 0},
      {wakePipe[0], POLLIN, 0}
  };
  const int ready = poll(fds, wakePipe[0] >= 0 ? 2 : 1, static_cast<int>(timeout.count()));
  if (ready > 0 && (fds[1].revents & POLLIN)) {
    HandleWake();
  }
  // Bytes already waiting are read before the time passed decides about input held back: a
  // burst cut at the end of a read goes on at the start of the next, however long this
  // process took to look, and a cut Esc is not taken for the Esc key.
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
    char buffer[4096];
    const ssize_t n = ::read(ttyIn, buffer, sizeof buffer);
    if (n > 0) {
      decoder_.Feed(std::string_view(buffer, static_cast<size_t>(n)));
      accountedUntil_ = Clock::now();
      return true;
    }
    if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      // The terminal is gone: end as a hang-up does.
      EndOnSignal(SIGHUP);
    }
  }
  const auto passed = std::chrono::duration_cast<milliseconds>(Clock::now() - accountedUntil_);
  decoder_.Elapsed(passed);
  accountedUntil_ += passed;
  return false;
}

void TerminalBackend::HandleWake() {
  char reasons[64];
  bool resumed = false;
  bool resized = false;
  for (ssize_t n; (n = ::read(wakePipe[0], reasons, sizeof reasons)) > 0;) {
    for (ssize_t i = 0; i < n; ++i) {
      resumed = resumed || reasons[i] == 'C';
      resized = resized || reasons[i] == 'W';
    }
  }
  if (endingSignal != 0) {
    EndOnSignal(endingSignal);
  }
  if (resumed && active_) {
    if (undoCount == 0) {
      Enter(false);  // suspended: everything was given back
    } else {
      termios raw = savedTermios;  // stopped and continued from outside: settings may have
      cfmakeraw(&raw);             // been changed meanwhile
      tcsetattr(ttyIn, TCSANOW, &raw);
    }
    renderer_.Invalidate();
    noticeShown_ = false;
  }
  if (resized || resumed) {
    ReadSize();
    renderer_.Invalidate();
    noticeShown_ = false;
    Paint();
  }
}

void TerminalBackend::ShowSizeNotice() {
  if (noticeShown_) {
    return;
  }
  noticeShown_ = true;
  const std::string lines[] = {
      "ZEL needs a terminal of 80 x 50.",
      "This one is " + std::to_string(columns_) + " x " + std::to_string(rows_) + ".",
      "Enlarge it, or press Ctrl-C to leave.",
  };
  // SGR 0: the terminal's own colours for the notice
  std::string out = "\x1b[0m";
  // ED 2: the whole screen blank
  out += "\x1b[2J";
  for (int i = 0; i < 3 && i < rows_; ++i) {
    // CUP: to the start of the notice's row
    out += "\x1b[" + std::to_string(i + 1) + "H";
    out += lines[i].substr(0, static_cast<size_t>(columns_));
  }
  // DECTCEM off: no entry field's cursor over the notice
  out += "\x1b[?25l";
  cursorShown_ = false;
  WriteAll(ttyOut, out);
  renderer_.Invalidate();
}

// The cursor at an entry field's insertion point, in its shape, or hidden again.
void TerminalBackend::AppendCursor(std::string& out) {
  if (cursor_.style == CursorStyle::Hidden) {
    if (cursorShown_) {
      // DECTCEM off
      out += "\x1b[?25l";
      cursorShown_ = false;
    }
    return;
  }
  renderer_.MoveCursorTo((cursor_.row - 1) * ScreenColumns + cursor_.column - 1, out);
  // The Linux console knows no DECSCUSR: it keeps its own cursor there.
  if (shapeSent_ != cursor_.style && !renderer_.style().linuxConsole) {
    if (shapeSent_ == CursorStyle::Hidden) {
      // DECSCUSR 0: the terminal's own cursor shape back when leaving
      PushUndo("\x1b[0 q");
    }
    // DECSCUSR 6: a steady bar for inserting, 2: a steady block for overwriting
    out += cursor_.style == CursorStyle::Insert ? "\x1b[6 q" : "\x1b[2 q";
    shapeSent_ = cursor_.style;
  }
  if (!cursorShown_) {
    // DECTCEM on
    out += "\x1b[?25h";
    cursorShown_ = true;
  }
}

void TerminalBackend::Paint() {
  if (!active_ || cells_ == nullptr) {
    return;
  }
  if (TooSmall()) {
    ShowSizeNotice();
    return;
  }
  out_.clear();
  renderer_.Render(*cells_, out_);
  AppendCursor(out_);
  WriteAll(ttyOut, out_);
}

void TerminalBackend::Show(const TextMemory& cells) {
  cells_ = &cells;
  Paint();
}

KeyStroke TerminalBackend::NextKeyStroke() {
  while (true) {
    if (endingSignal != 0) {
      EndOnSignal(endingSignal);  // before keys that came earlier: they ask for nothing now
    }
    if (const auto key = decoder_.Take()) {
      if (!TooSmall() || !active_) {
        return *key;
      }
      if (*key == CtrlC) {
        zel::EndProcess(255);
      }
      if (*key == CtrlZ) {
        Suspend();
        continue;
      }
      continue;  // typed blind under the notice: dropped, not kept for the screen
    }
    // What the decoder holds is decided once its wait has passed since the last input; the
    // time this process spent since then counts, and ReadInput reads what is waiting first.
    auto wait = decoder_.TimeToDecide();
    if (wait) {
      const auto since = std::chrono::duration_cast<milliseconds>(Clock::now() - accountedUntil_);
      wait = std::max(*wait - since, milliseconds{0});
    }
    ReadInput(wait ? *wait : milliseconds{-1});
  }
}

void TerminalBackend::SetBitSeven(BitSeven meaning) {
  SgrStyle style = renderer_.style();
  style.bitSeven = meaning;
  renderer_.SetStyle(style);
}

// To the whole process group, as the terminal sends it for Ctrl-Z in cooked mode, so that a
// script that started the program stops with it and the job shell sees the job stopped.
void TerminalBackend::Suspend() { kill(0, SIGTSTP); }

void TerminalBackend::EnterFullScreen() {
  if (!active_) {
    Enter(true);
  }
}

void TerminalBackend::LeaveFullScreen() {
  if (active_) {
    if (startRows_ > 0 && (startColumns_ != columns_ || startRows_ != rows_) &&
        columns_ == ScreenColumns && rows_ == ScreenRows) {
      // XTWINOPS 8: the terminal's own size back, as the request above changed it
      WriteAll(ttyOut,
               "\x1b[8;" + std::to_string(startRows_) + ";" + std::to_string(startColumns_) + "t");
    }
    UndoAllNow();
    active_ = false;
  }
}

void TerminalBackend::EndProcess(int status, std::string_view toStdout, std::string_view toStderr) {
  LeaveFullScreen();
  WriteAll(1, toStdout);
  WriteAll(2, toStderr);
  std::exit(status);
}

}  // namespace

void InstallTerminalBackend() {
  static TerminalBackend backend;
  UseBackend(backend);
}

}  // namespace zel
