// A program running in a pseudo-terminal, its output read by a terminal emulator (libvterm),
// so that tests can press keys as a terminal sends them and read the screen back cell by
// cell, colours included.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace zel::e2e {

using namespace std::chrono_literals;

struct SessionOptions {
  std::string program;                                   // path of the executable
  std::vector<std::string> args;                         // after argv[0]
  std::vector<std::pair<std::string, std::string>> env;  // set on top of the defaults
  std::string cwd;                                       // empty: the test's own
  int columns = 80;
  int rows = 50;
  // When the program writes the first text, the terminal answers with the second at once,
  // before the emulator sees that output (e.g. a kitty flags answer to CSI ? u, ahead of the
  // emulator's own answer to CSI c).
  std::vector<std::pair<std::string, std::string>> replies;
  // false: the emulator's own answers (device attributes, cursor position) are not sent.
  bool emulatorAnswers = true;
};

// How a key name becomes bytes: as xterm sends it after the program asked for
// modifyOtherKeys 2 and metaSendsEscape (what the program asks for when the terminal does not
// answer the kitty probe), or as a plain xterm with metaSendsEscape only.
enum class KeyDialect { XtermModifyOtherKeys, XtermLegacy };

// The bytes the terminal sends for a key named as in the key-name table ("F1", "Alt-S",
// "Ctrl-Enter", "Down"), a single character ("a", "é") or "Space"; empty when the name is
// unknown.
std::string KeyBytes(std::string_view name, KeyDialect dialect = KeyDialect::XtermModifyOtherKeys);

// The UTF-8 bytes of a character.
std::string Utf8Of(char32_t c);

// ANSI colour index (0..15) to PC colour number, and back: PC 1 (blue) is ANSI 4.
int PcColourOfAnsi(int ansi);
int AnsiOfPcColour(int pc);

struct CellInfo {
  std::string glyph;  // UTF-8; a blank for an empty cell
  int fg = -1;        // ANSI index 0..15 (or the index of the VGA colour for RGB); -1 default
  int bg = -1;
  bool fgRgb = false;
  bool bgRgb = false;
  bool blink = false;
  bool bold = false;
  bool reverse = false;
};

struct ExitStatus {
  bool exited = false;  // normal exit with `code`; else killed by `signal`
  int code = 0;
  int signal = 0;
};

class PtySession {
 public:
  explicit PtySession(const SessionOptions& options);
  ~PtySession();  // kills the program if it still runs
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Each waits until the program has read what was sent. After a lone Esc it waits longer
  // than the program's Esc wait, so that the next key cannot make it Alt.
  void SendKey(std::string_view name, KeyDialect dialect = KeyDialect::XtermModifyOtherKeys);
  void SendBytes(std::string_view bytes);
  // Writes the bytes as fast as the terminal takes them, reading the program's output
  // meanwhile but never waiting for the program between writes, as a paste or a key held
  // down arrives; then waits until the program has read them all.
  void SendBurst(std::string_view bytes, std::chrono::milliseconds timeout = 60s);
  void Resize(int columns, int rows);
  void Signal(int signal);

  // Reads output until the screen shows the text (true) or the time is up (false).
  bool WaitForText(std::string_view text, std::chrono::milliseconds timeout = 10s);
  // Reads output until none has come for `quiet` (or the program ended, or time is up).
  void WaitQuiet(std::chrono::milliseconds quiet = 100ms, std::chrono::milliseconds timeout = 10s);
  // Waits for the program to end and reads the rest of its output.
  std::optional<ExitStatus> WaitForExit(std::chrono::milliseconds timeout = 10s);
  // Waits until the program has stopped itself (SIGTSTP).
  bool WaitForStop(std::chrono::milliseconds timeout = 10s);

  // Screen questions, 1-based (column, row), as the emulator shows it now.
  std::string RowText(int row) const;  // UTF-8, trailing blanks removed
  std::string ScreenText() const;      // all rows, each ended by "\n"
  CellInfo CellAt(int column, int row) const;
  // The PC attribute that produced the cell: background x 16 + foreground, with a blinking
  // cell's bit 7 set; -1 when a colour is the terminal's default or not one of the 16.
  int PcAttributeAt(int column, int row) const;
  // The cell looks as `attribute` draws it. A glyph shows all of it (PcAttributeAt); a blank
  // only its background: its foreground may be anything, and so may a blink that bit 7 asks
  // for, since a blank does not blink.
  bool LooksLike(int column, int row, int attribute) const;
  bool AltScreen() const { return altScreen_; }
  // The terminal's line discipline echoes and edits lines again (no raw mode left behind).
  bool CookedMode() const;
  bool CursorVisible() const { return cursorVisible_; }
  // Where the terminal's cursor stands, 1-based (column, row), and its shape as libvterm
  // names it (VTERM_PROP_CURSORSHAPE: 1 block, 2 underline, 3 bar; 0 before any was set).
  std::pair<int, int> CursorPosition() const;
  int CursorShape() const { return cursorShape_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  pid_t pid() const { return pid_; }
  bool running() const { return !status_.has_value(); }
  bool stopped() const { return stopped_; }

  // Every byte the program wrote, in order.
  const std::string& Output() const { return output_; }

 private:
  // Reads what is there within `timeout`; false when nothing came.
  bool Pump(std::chrono::milliseconds timeout);
  void Reap();  // takes the wait statuses the shell reported
  void WaitUntilRead(std::chrono::milliseconds timeout);
  friend struct SessionCallbacks;

  int master_ = -1;
  std::string slavePath_;
  int events_ = -1;
  pid_t shell_ = -1;
  pid_t pid_ = -1;
  bool stopped_ = false;
  bool eof_ = false;
  std::optional<ExitStatus> status_;
  VTerm* vt_ = nullptr;
  int cursorShape_ = 0;
  VTermScreen* screen_ = nullptr;
  bool altScreen_ = false;
  bool cursorVisible_ = true;
  int columns_ = 80;
  int rows_ = 50;
  std::string output_;
  std::vector<std::pair<std::string, std::string>> replies_;
  bool emulatorAnswers_ = true;
};

// The programs a case can run: "zel" (the default) and "console_demo".
std::string ProgramPath(std::string_view name);

// Runs a test case folder (the format is in README.md). Every failure is a GoogleTest failure.
void RunCaseFolder(const std::string& folder);

}  // namespace zel::e2e
