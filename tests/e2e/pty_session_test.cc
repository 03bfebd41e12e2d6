// The driver itself, against small shell scripts, so that an e2e failure points at the
// program and not at the harness.
#include "e2e/pty_session.h"

#include <gtest/gtest.h>

namespace zel::e2e {
namespace {

// Runs short shell scripts in a pseudo-terminal session and checks what the session reports:
// cells, cursor, alternate screen, exit status, stops and signals. The child runs alongside the
// test and its output arrives at no fixed moment, so a session test first waits for text or for
// quiet and only then reads cells or sends something. Key encoding and colour numbering are
// checked without a child, as plain functions from input to result.
PtySession Shell(const std::string& script) {
  SessionOptions options;
  options.program = "/bin/sh";
  options.args = {"-c", script};
  return PtySession(options);
}

TEST(PtySession, ReadsGlyphsAndIndexedColoursBack) {
  // The raw string leaves the backslashes for the shell's printf to decode. Octal 342 225 224 is
  // the UTF-8 form of ╔, and the final sleep keeps the child alive while its cells are read.
  PtySession s = Shell(R"(printf '\033[?1049h\033[0;34;104m\342\225\224X\033[5;97;41mY'; sleep 5)");
  ASSERT_TRUE(s.WaitForText("╔XY"));
  EXPECT_EQ(s.CellAt(1, 1).fg, 4);   // ANSI blue
  EXPECT_EQ(s.CellAt(1, 1).bg, 12);  // ANSI bright blue
  // ANSI 4 and 12 become PC 1 and 9, so the attribute is 9 * 16 + 1 = 145.
  EXPECT_EQ(s.PcAttributeAt(1, 1), 9 * 16 + 1);
  EXPECT_TRUE(s.CellAt(3, 1).blink);
  EXPECT_EQ(s.PcAttributeAt(3, 1), 128 + 4 * 16 + 15);  // blinking white on red
  EXPECT_TRUE(s.AltScreen());
}

TEST(PtySession, ReadsVgaTrueColoursAsTheirIndex) {
  PtySession s = Shell(R"(printf '\033[38;2;170;85;0;48;2;0;0;170mZ'; sleep 5)");
  ASSERT_TRUE(s.WaitForText("Z"));
  EXPECT_TRUE(s.CellAt(1, 1).fgRgb);
  EXPECT_EQ(s.PcAttributeAt(1, 1), 1 * 16 + 6);  // brown on blue
}

TEST(PtySession, SeesTheAlternateScreenLeftAndTheExitStatus) {
  // "main" is written before the switch, so it must come back in row 1 afterwards. The short sleep
  // holds the alternate screen long enough for the hidden cursor to be seen.
  PtySession s = Shell(
      R"(printf 'main\033[?1049h\033[?25lALT'; sleep 0.2; printf '\033[?25h\033[?1049l'; exit 3)");
  ASSERT_TRUE(s.WaitForText("ALT"));
  EXPECT_FALSE(s.CursorVisible());
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->exited);
  EXPECT_EQ(status->code, 3);
  // From here on the checks need the child's last output to have been processed by the time
  // WaitForExit returns.
  EXPECT_FALSE(s.AltScreen());
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_EQ(s.RowText(1), "main");
}

TEST(PtySession, ResizesTheTerminalAndPassesKeys) {
  PtySession s = Shell("read x; stty size; sleep 5");
  // The resize must come before the key: Enter releases read, and stty then prints the size it
  // finds, rows first, so 70 columns by 30 rows reads "30 70".
  s.WaitQuiet();
  s.Resize(70, 30);
  s.SendBytes("\r");
  EXPECT_TRUE(s.WaitForText("30 70")) << s.ScreenText();
}

TEST(PtySession, ReportsAStopAndASignal) {
  // With exec the sleep replaces the shell, so the stop and the death by signal are the child's
  // own and no shell turns them into an ordinary exit code.
  PtySession s = Shell("printf ready; exec sleep 5");
  ASSERT_TRUE(s.WaitForText("ready"));
  s.Signal(SIGTSTP);
  EXPECT_TRUE(s.WaitForStop());
  // A stopped process does not act on SIGTERM until it is continued, so without this the wait for
  // the exit would not end in time.
  s.Signal(SIGCONT);
  s.Signal(SIGTERM);
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(status->exited);
  EXPECT_EQ(status->signal, SIGTERM);
}

struct KeyCase {
  std::string_view name;
  std::string_view mok;     // xterm after modifyOtherKeys 2 and metaSendsEscape
  std::string_view legacy;  // xterm with metaSendsEscape only
};
// The modifier parameter is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl: Alt-F12 has 3, Ctrl-F5
// has 5. In the 27;m;c~ form c is the character code, 97 for the a of Ctrl-A. The Alt-1 literal is
// split because a hex escape would otherwise swallow the digit 1.
constexpr KeyCase keyCases[] = {
    {"F1",         "\033OP",         "\033OP"    },
    {"Shift-F1",   "\x1b[1;2P",      "\x1b[1;2P" },
    {"Alt-F12",    "\x1b[24;3~",     "\x1b[24;3~"},
    {"Ctrl-F5",    "\x1b[15;5~",     "\x1b[15;5~"},
    {"Down",       "\x1b[B",         "\x1b[B"    },
    {"Ctrl-Left",  "\x1b[1;5D",      "\x1b[1;5D" },
    {"Ctrl-PgUp",  "\x1b[5;5~",      "\x1b[5;5~" },
    {"Home",       "\x1b[H",         "\x1b[H"    },
    {"Alt-S",      "\x1b[27;3;115~", "\x1bs"     },
    {"Ctrl-A",     "\x1b[27;5;97~",  "\x01"      },
    {"Alt-1",      "\x1b[27;3;49~",
     "\x1b"
     "1"                                         },
    {"Ctrl-Enter", "\x1b[27;5;13~",  "\r"        },
    {"Ctrl-Tab",   "\x1b[27;5;9~",   "\t"        },
    {"Shift-Tab",  "\x1b[Z",         "\x1b[Z"    },
    {"Ctrl-Bksp",  "\x08",           "\x08"      },
    {"Alt-Bksp",   "\x1b[27;3;127~", "\x1b\x7f"  },
    {"Bksp",       "\x7f",           "\x7f"      },
    {"Enter",      "\r",             "\r"        },
    {"Esc",        "\x1b",           "\x1b"      },
    {"Space",      " ",              " "         },
    {"a",          "a",              "a"         },
    {"é",         "\xC3\xA9",       "\xC3\xA9"  },
    {"Alt-255",    "\xC2\xA0",       "\xC2\xA0"  },
};

TEST(KeyBytes, EncodesKeysAsXtermSendsThem) {
  for (const KeyCase& c : keyCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeyBytes(c.name), c.mok);
    EXPECT_EQ(KeyBytes(c.name, KeyDialect::XtermLegacy), c.legacy);
  }
  EXPECT_EQ(KeyBytes("NoSuchKey"), "");
}

TEST(PcColours, SwapBlueAndRed) {
  // Bits 0 and 2 trade places and bit 3 stays: 1 (001) gives 4 (100), 6 (110) gives 3 (011), and
  // 14 = 8 + 6 gives 8 + 3 = 11.
  EXPECT_EQ(AnsiOfPcColour(1), 4);
  EXPECT_EQ(AnsiOfPcColour(6), 3);
  EXPECT_EQ(AnsiOfPcColour(14), 11);
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(PcColourOfAnsi(AnsiOfPcColour(pc)), pc);
  }
}

}  // namespace
}  // namespace zel::e2e
