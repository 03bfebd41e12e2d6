// The pseudo-terminal session: forkpty, libvterm, and the key encodings of xterm.
#include "e2e/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace zel::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// clang-format off
constexpr int PcToAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The VGA palette in PC colour order.
constexpr std::array<uint32_t, 16> VgaRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// clang-format on

std::string Utf8Encoded(uint32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    // The lead byte carries the top bits and each following byte six more: U+00E9 gives 0xC0 | 3 =
    // 0xC3, then 0x80 | 0x29 = 0xA9.
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The lead byte tells how long one UTF-8 character is, and the name must be just that long: "é"
// (two bytes from 0xC3) counts, "F1" does not, since 'F' stands for one byte.
bool CountsAsOneCharacter(std::string_view name) {
  if (name.empty()) {
    return false;
  }
  const auto lead = static_cast<unsigned char>(name[0]);
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return name.size() == length;
}

std::string Csi(std::string_view body) { return "\x1b[" + std::string(body); }

// ANSI index of a colour; RGB colours of the VGA palette count as their index.
int IndexOf(const VTermColor& colour, bool& rgb, bool foreground) {
  rgb = false;
  // The default is tested first because libvterm marks it with a flag beside the colour's type, so
  // a default colour would also pass as an indexed or RGB one.
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return -1;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    return colour.indexed.idx;
  }
  rgb = true;
  const uint32_t value =
      (uint32_t{colour.rgb.red} << 16) | (uint32_t{colour.rgb.green} << 8) | colour.rgb.blue;
  // The palette is in PC order, so a hit is translated: 0x0000AA is found at PC 1 and returned as
  // ANSI 4. An RGB colour outside the palette gives -1 like a default one, but with `rgb` set.
  for (int pc = 0; pc < 16; ++pc) {
    if (VgaRgb[pc] == value) {
      return PcToAnsi[pc];
    }
  }
  return -1;
}

}  // namespace

std::string Utf8Of(char32_t c) { return Utf8Encoded(static_cast<uint32_t>(c)); }

// The mask keeps the lookup inside the table but also turns -1 into 15, so a caller must sort out
// the default colour (-1) first, as PcAttributeAt and LooksLike do.
int PcColourOfAnsi(int ansi) { return PcToAnsi[ansi & 15]; }  // the swap is its own inverse
int AnsiOfPcColour(int pc) { return PcToAnsi[pc & 15]; }

std::string KeyBytes(std::string_view name, KeyDialect dialect) {
  const bool mok = dialect == KeyDialect::XtermModifyOtherKeys;
  if (name == "Space") {
    return " ";
  }
  if (name == "Alt-255") {
    return "\xC2\xA0";  // no-break space, which code page 437 has at 255
  }
  // A bare character goes out as it is, before any prefix is looked for. The letter and digit
  // branch at the end therefore sees only names that had a modifier.
  if (CountsAsOneCharacter(name)) {
    return std::string(name);
  }
  bool shift = false, ctrl = false, alt = false;
  // Passes repeat until one strips nothing, so prefixes may come in any order: "Ctrl-Shift-F5"
  // loses "Ctrl-" in the first pass and "Shift-" in the second. The size check keeps a prefix with
  // nothing after it from becoming an empty name.
  for (bool more = true; more;) {
    more = false;
    for (auto [prefix, flag] : {
             std::pair<std::string_view, bool*>{"Shift-", &shift},
             {"Ctrl-",  &ctrl },
             {"Alt-",   &alt  }
    }) {
      if (name.starts_with(prefix) && name.size() > prefix.size()) {
        *flag = true;
        name.remove_prefix(prefix.size());
        more = true;
      }
    }
  }
  // The modifier parameter of xterm is 1 plus a bit for each modifier: Ctrl-Shift is 1 + 1 + 4 =
  // 6, and 1 means no modifier.
  const int m = 1 + (shift ? 1 : 0) + (alt ? 2 : 0) + (ctrl ? 4 : 0);
  const std::string mod = std::to_string(m);
  // An "other" key: plain bytes, or CSI 27;m;code~ under modifyOtherKeys.
  auto other = [&](int code, std::string_view plain, std::string_view legacy) -> std::string {
    if (m == 1) {
      return std::string(plain);
    }
    // Alt-Enter, for example, has m = 3 and code 13, which makes CSI 27;3;13~.
    if (mok) {
      return Csi("27;" + mod + ";" + std::to_string(code) + "~");
    }
    return std::string(legacy);
  };

  struct Named {
    std::string_view name;
    char final;  // letter final, or '~'
    int number;  // for '~'
  };
  static constexpr Named named[] = {
      {"F1",    'P', 0 },
      {"F2",    'Q', 0 },
      {"F3",    'R', 0 },
      {"F4",    'S', 0 },
      {"F5",    '~', 15},
      {"F6",    '~', 17},
      {"F7",    '~', 18},
      {"F8",    '~', 19},
      {"F9",    '~', 20},
      {"F10",   '~', 21},
      {"F11",   '~', 23},
      {"F12",   '~', 24},
      {"Up",    'A', 0 },
      {"Down",  'B', 0 },
      {"Right", 'C', 0 },
      {"Left",  'D', 0 },
      {"Home",  'H', 0 },
      {"End",   'F', 0 },
      {"Ins",   '~', 2 },
      {"Del",   '~', 3 },
      {"PgUp",  '~', 5 },
      {"PgDn",  '~', 6 },
  };
  for (const Named& n : named) {
    if (n.name != name) {
      continue;
    }
    // F5 becomes CSI 15~ and Ctrl-F5 CSI 15;5~; the parameter is left out when there is no
    // modifier.
    if (n.final == '~') {
      return Csi(std::to_string(n.number) + (m == 1 ? "" : ";" + mod) + "~");
    }
    if (m == 1) {
      // Of the F keys only F1 to F4 have a letter final, and unmodified they start with ESC O,
      // while arrows, Home and End start with ESC [. With a modifier both kinds take the CSI form:
      // Ctrl-F1 is CSI 1;5P.
      return (name.size() == 2 && name[0] == 'F' ? "\x1bO" : "\x1b[") + std::string(1, n.final);
    }
    return Csi("1;" + mod + n.final);
  }
  if (name == "Esc") {
    return other(27, "\x1b", alt ? "\x1b\x1b" : "\x1b");
  }
  if (name == "Tab") {
    // Shift-Tab is the back-tab sequence in both dialects, so it is taken out before `other` can
    // choose one.
    if (m == 2) {
      return Csi("Z");
    }
    return other(9, "\t", alt ? "\x1b\t" : "\t");
  }
  if (name == "Enter") {
    return other(13, "\r", alt ? "\x1b\r" : "\r");
  }
  if (name == "Bksp") {
    if (ctrl && !alt) {
      return "\x08";  // xterm sends Ctrl-H for Ctrl-Backspace in every mode
    }
    return other(127, "\x7f", "\x1b\x7f");
  }
  if (name.size() == 1 &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
    const char lower = static_cast<char>(name[0] >= 'A' && name[0] <= 'Z' ? name[0] + 32 : name[0]);
    std::string legacy;
    if (alt) {
      legacy = std::string("\x1b") + lower;
    } else if (ctrl && lower >= 'a') {
      // The low five bits of the letter are its control code: 'c' is 0x63, so Ctrl-C is 0x03.
      legacy = std::string(1, static_cast<char>(lower & 0x1F));
    } else {
      legacy = std::string(1, lower);
    }
    return other(lower, std::string(1, lower), legacy);
  }
  // SendKey turns this empty result into an exception, so a misspelt key name fails the test
  // instead of pressing nothing.
  return {};
}

// PtySession makes this struct its friend, so the callbacks libvterm calls can reach the private
// fields through it.
struct SessionCallbacks {
  static int OnOutput(const char* bytes, size_t length, PtySession& s) {
    while (length > 0) {
      const ssize_t n = ::write(s.master_, bytes, length);
      // A write may take only part of the bytes, so the loop goes on with the rest. An interrupted
      // write is tried again.
      if (n <= 0) {
        if (n < 0 && errno == EINTR) {
          continue;
        }
        break;
      }
      bytes += n;
      length -= static_cast<size_t>(n);
    }
    return 0;
  }
  // Only the emulator's own answers pass this switch. The scripted replies in Pump call OnOutput
  // directly and are sent even when emulatorAnswers is false.
  static void OnAnswer(const char* bytes, size_t length, PtySession& s) {
    if (s.emulatorAnswers_) {
      OnOutput(bytes, length, s);
    }
  }
  static int OnTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto& s = *static_cast<PtySession*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) {
      s.altScreen_ = value->boolean != 0;
    } else if (prop == VTERM_PROP_CURSORVISIBLE) {
      s.cursorVisible_ = value->boolean != 0;
    } else if (prop == VTERM_PROP_CURSORSHAPE) {
      s.cursorShape_ = value->number;
    }
    return 1;
  }
};

namespace {

void ForwardToProgram(const char* bytes, size_t length, void* user) {
  SessionCallbacks::OnAnswer(bytes, length, *static_cast<PtySession*>(user));
}

// The functions are matched by position: the fourth is libvterm's settermprop, the only event the
// session listens to.
const VTermScreenCallbacks screenCallbacks = {
    nullptr, nullptr, nullptr, &SessionCallbacks::OnTermProp, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

namespace {

// The program runs as the foreground job of a small shell that owns the terminal, as it
// does under a real shell: its process group is then not orphaned, so a stop signal stops
// it. The shell reports each wait status of the program through `events`.
[[noreturn]] void RunAsJobControlShell(const SessionOptions& options, int events) {
  const pid_t program = fork();
  if (program < 0) {
    _exit(125);
  }
  if (program == 0) {
    setpgid(0, 0);
    // A background group that calls tcsetpgrp gets SIGTTOU, which would stop it. The default is
    // restored afterwards because an ignored signal stays ignored across exec.
    signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(0, getpid());
    signal(SIGTTOU, SIG_DFL);
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) {
      _exit(126);
    }
    unsetenv("COLORTERM");
    unsetenv("TMUX");
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    // These come after the defaults, so a test can override TERM or LANG.
    for (const auto& [name, value] : options.env) {
      setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(options.program.c_str()));
    for (const std::string& a : options.args) {
      argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    execv(options.program.c_str(), argv.data());
    const char message[] = "exec failed\r\n";
    // Descriptor 2 is the terminal, so the message ends up in the session's output, followed by
    // exit status 127.
    [[maybe_unused]] ssize_t ignored = ::write(2, message, sizeof message - 1);
    _exit(127);
  }
  // Parent and child both set the group, so it exists before either hands it the terminal,
  // whichever runs first.
  setpgid(program, program);
  signal(SIGTTOU, SIG_IGN);
  tcsetpgrp(0, program);
  // As session leader the shell would be killed by a hangup of the terminal, before it could
  // report how the program ended. The program was forked earlier and does not inherit this.
  signal(SIGHUP, SIG_IGN);
  // The pid is the first thing in the pipe and wait statuses follow. The constructor and Reap read
  // them in this order and with these sizes.
  [[maybe_unused]] ssize_t ignored = ::write(events, &program, sizeof program);
  while (true) {
    int st = 0;
    // The two flags make waitpid also return when the program stops or continues, not only when it
    // ends.
    if (waitpid(program, &st, WUNTRACED | WCONTINUED) != program) {
      if (errno == EINTR) {
        continue;
      }
      _exit(0);
    }
    ignored = ::write(events, &st, sizeof st);
    if (WIFEXITED(st) || WIFSIGNALED(st)) {
      _exit(0);
    }
  }
}

}  // namespace

PtySession::PtySession(const SessionOptions& options)
    : columns_(options.columns),
      rows_(options.rows),
      replies_(options.replies),
      emulatorAnswers_(options.emulatorAnswers) {
  vt_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &ForwardToProgram, this);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen_, &screenCallbacks, this);
  // Without it, leaving the alternate screen restores nothing and a restore test passes vacuously.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  int events[2];
  // Close-on-exec keeps the pipe out of the tested program, while the shell, which never calls
  // exec, can still write to it.
  if (pipe2(events, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
  shell_ = forkpty(&master_, nullptr, nullptr, &size);
  if (shell_ < 0) {
    throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  }
  if (shell_ == 0) {
    close(events[0]);
    RunAsJobControlShell(options, events[1]);
  }
  // With the parent's copy closed, the read below returns 0 if the shell exits before sending a
  // pid, as when its fork fails, and the constructor throws instead of hanging.
  close(events[1]);
  events_ = events[0];
  if (::read(events_, &pid_, sizeof pid_) != sizeof pid_) {
    throw std::runtime_error("the program could not be started");
  }
  // The pid had to be waited for, but from here on Reap only looks whether a status has come and
  // must not block.
  fcntl(events_, F_SETFL, O_NONBLOCK);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  if (const char* slave = ptsname(master_)) {
    slavePath_ = slave;
  }
}

PtySession::~PtySession() {
  // Only the program is killed. The shell sees it die, reports that and exits, which lets the
  // waitpid below return.
  if (running()) {
    ::kill(pid_, SIGKILL);
  }
  int st = 0;
  waitpid(shell_, &st, 0);
  close(events_);
  close(master_);
  vterm_free(vt_);
}

bool PtySession::Pump(std::chrono::milliseconds timeout) {
  if (eof_) {
    Reap();
    return false;
  }
  pollfd p{master_, POLLIN, 0};
  const int ready = poll(&p, 1, static_cast<int>(timeout.count()));
  if (ready <= 0) {
    return false;
  }
  char buffer[65536];
  const ssize_t n = ::read(master_, buffer, sizeof buffer);
  if (n <= 0) {
    if (n < 0 && errno == EINTR) {
      return true;
    }
    eof_ = true;  // EIO: the program and every copy of the terminal are gone
    Reap();
    return false;
  }
  const size_t before = output_.size();
  output_.append(buffer, static_cast<size_t>(n));
  for (const auto& [query, reply] : replies_) {
    // A query may be split between two reads, so the search steps back by its length less one.
    // With 100 bytes before and a query of 4 it starts at 97: a match must include a new byte, so
    // an old query is not answered again.
    const size_t from = before >= query.size() ? before - query.size() + 1 : 0;
    if (output_.find(query, from) != std::string::npos) {
      SessionCallbacks::OnOutput(reply.data(), reply.size(), *this);
    }
  }
  // The emulator sends its own answers during this call, so its place after the loop decides which
  // answer the program reads first.
  vterm_input_write(vt_, buffer, static_cast<size_t>(n));
  return true;
}

void PtySession::Reap() {
  int st = 0;
  // The pipe does not block, so the loop ends when it is empty. Nothing is taken after the final
  // status, which stays as it is.
  while (!status_ && ::read(events_, &st, sizeof st) == sizeof st) {
    if (WIFSTOPPED(st)) {
      stopped_ = true;
    } else if (WIFCONTINUED(st)) {
      stopped_ = false;
    } else {
      ExitStatus s;
      s.exited = WIFEXITED(st);
      s.code = s.exited ? WEXITSTATUS(st) : 0;
      s.signal = WIFSIGNALED(st) ? WTERMSIG(st) : 0;
      status_ = s;
    }
  }
}

void PtySession::SendBytes(std::string_view bytes) {
  SessionCallbacks::OnOutput(bytes.data(), bytes.size(), *this);
  WaitUntilRead(2s);
  if (bytes == "\x1b") {
    WaitQuiet(150ms, 150ms);
  }
}

void PtySession::SendBurst(std::string_view bytes, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  const int flags = fcntl(master_, F_GETFL);
  // A blocking write of a long burst could wait for a program that is itself waiting for its
  // output to be read. Without blocking, the write takes what fits and the loop gets back to
  // reading.
  fcntl(master_, F_SETFL, flags | O_NONBLOCK);
  while (!bytes.empty() && !eof_ && Clock::now() < deadline) {
    pollfd p{master_, POLLIN | POLLOUT, 0};
    if (poll(&p, 1, 100) <= 0) {
      continue;
    }
    if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
      Pump(0ms);
    }
    if (p.revents & POLLOUT) {
      const ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n > 0) {
        bytes.remove_prefix(static_cast<size_t>(n));
      }
    }
  }
  // The old flags come back before the wait, so later sends block again until all their bytes are
  // taken.
  fcntl(master_, F_SETFL, flags);
  // If the deadline has passed, the time left is negative and WaitUntilRead returns without
  // looking.
  WaitUntilRead(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
}

void PtySession::WaitUntilRead(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!eof_ && Clock::now() < deadline) {
    // The terminal is opened anew for each look and closed at once: a copy kept open here would
    // hide the end of the program from Pump. O_NOCTTY keeps it from becoming the test's
    // controlling terminal.
    const int fd = open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      return;
    }
    int unread = 0;
    const int r = ioctl(fd, FIONREAD, &unread);
    close(fd);
    if (r != 0 || unread == 0) {
      return;
    }
    // Output is read between looks, since a program blocked on writing would not get to its input.
    Pump(5ms);
  }
}

void PtySession::SendKey(std::string_view name, KeyDialect dialect) {
  const std::string bytes = KeyBytes(name, dialect);
  if (bytes.empty()) {
    throw std::invalid_argument("unknown key name: " + std::string(name));
  }
  SendBytes(bytes);
}

void PtySession::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  // The emulator changes size before the program is told, so what the program redraws lands on a
  // screen of the new size.
  vterm_set_size(vt_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH to the program
}

void PtySession::Signal(int signal) { ::kill(pid_, signal); }

bool PtySession::WaitForText(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (true) {
    if (ScreenText().find(text) != std::string::npos) {
      return true;
    }
    // After the end of output Pump returns false at once, so the loop does not run out its time;
    // the screen is searched a last time.
    if (Clock::now() >= deadline || (eof_ && !Pump(0ms))) {
      return ScreenText().find(text) != std::string::npos;
    }
    Pump(20ms);
  }
}

void PtySession::WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    // Each read that brings something starts the quiet period again; `timeout` limits the whole
    // wait.
    if (!Pump(quiet)) {
      return;
    }
  }
}

std::optional<ExitStatus> PtySession::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  // Output is read to its end first, so that Output() and the screen are complete; then the status
  // gets what is left of the time. The result is empty if either takes too long.
  while (!eof_ && Clock::now() < deadline) {
    Pump(20ms);
  }
  while (!status_ && Clock::now() < deadline) {
    Reap();
    if (!status_) {
      usleep(5000);
    }
  }
  return status_;
}

bool PtySession::WaitForStop(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline && !stopped_ && !status_) {
    Pump(10ms);
    // Pump takes statuses only at the end of output, and a stopped program keeps its terminal
    // open, so the stop has to be asked for here.
    Reap();
  }
  if (stopped_) {
    WaitQuiet(20ms, 1s);
  }
  return stopped_;
}

CellInfo PtySession::CellAt(int column, int row) const {
  VTermScreenCell cell{};
  // VTermPos is zero-based with the row first: column 3, row 1 becomes {0, 2}.
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  CellInfo info;
  if (cell.chars[0] == 0) {
    info.glyph = " ";
  } else {
    // A cell may hold a base character and combining marks, which together make one glyph. The
    // list ends at a zero or at libvterm's limit.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
      info.glyph += Utf8Encoded(cell.chars[i]);
    }
  }
  info.fg = IndexOf(cell.fg, info.fgRgb, true);
  info.bg = IndexOf(cell.bg, info.bgRgb, false);
  info.blink = cell.attrs.blink;
  info.bold = cell.attrs.bold;
  info.reverse = cell.attrs.reverse;
  return info;
}

int PtySession::PcAttributeAt(int column, int row) const {
  const CellInfo c = CellAt(column, row);
  if (c.fg < 0 || c.fg > 15 || c.bg < 0 || c.bg > 15 || c.reverse) {
    return -1;
  }
  int background = PcColourOfAnsi(c.bg);
  // Blink takes the place of bit 7: ANSI background 4 is PC 1, with blink 9, and with foreground
  // 15 the attribute is 9 * 16 + 15 = 159 (0x9F). A bright background already uses that bit, so
  // both together fit no attribute.
  if (c.blink) {
    if (background > 7) {
      return -1;
    }
    background += 8;
  }
  return background * 16 + PcColourOfAnsi(c.fg);
}

bool PtySession::LooksLike(int column, int row, int attribute) const {
  const CellInfo c = CellAt(column, row);
  if (c.glyph != " ") {
    return PcAttributeAt(column, row) == attribute;
  }
  if (c.bg < 0 || c.bg > 15 || c.reverse) {
    return false;
  }
  const int shown = PcColourOfAnsi(c.bg);
  // Only the three colour bits are kept here. For 0x9F that is 1 with bit 7 set, so a blank on PC
  // background 1 passes, and so does one on 9 that does not blink; 0x1F accepts 1 only.
  const int background = (attribute >> 4) & 7;
  const bool bitSeven = (attribute & 0x80) != 0;
  if (!bitSeven) {
    return shown == background;
  }
  // Bit 7 is a bright background, or a blink (on the Linux console the blink that makes the
  // background bright).
  return shown == background || (shown == background + 8 && !c.blink);
}

bool PtySession::CookedMode() const {
  termios t{};
  // On Linux the master side reports the settings of the terminal itself, so this also works after
  // the program has ended.
  if (tcgetattr(master_, &t) != 0) {
    return false;
  }
  // Raw mode usually clears all four flags, so one still missing means the terminal was not fully
  // given back.
  return (t.c_lflag & ECHO) && (t.c_lflag & ICANON) && (t.c_lflag & ISIG) && (t.c_oflag & OPOST);
}

std::string PtySession::RowText(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) {
    text += CellAt(column, row).glyph;
  }
  while (!text.empty() && text.back() == ' ') {
    text.pop_back();
  }
  return text;
}

std::string PtySession::ScreenText() const {
  std::string text;
  for (int row = 1; row <= rows_; ++row) {
    text += RowText(row);
    text += '\n';
  }
  return text;
}

std::pair<int, int> PtySession::CursorPosition() const {
  VTermPos position{};
  // libvterm keeps the cursor in its state layer, not in the screen, and counts from zero.
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &position);
  return {position.col + 1, position.row + 1};
}

}  // namespace zel::e2e
