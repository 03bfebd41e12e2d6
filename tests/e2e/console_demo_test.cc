// The console test card in a pseudo-terminal: glyphs and colours as the emulator shows them,
// keys as their pairs, and the terminal given back on every way out.
#include <gtest/gtest.h>

#include <csignal>

#include "console/cp437.h"
#include "e2e/pty_session.h"

namespace zel::e2e {
namespace {

// These repeat the layout constants of console_demo.cc, so both files must change together.
// Columns and rows count from 1. Byte 0xC9, for example, stands at column 4 + 9 * 2 = 22, row 3 +
// 12 = 15.
constexpr int GlyphRow = 3, GlyphColumn = 4;
constexpr int AttributeRow = 21, AttributeColumn = 4;
constexpr std::string_view Title = "ZEL console test card";
constexpr std::string_view Farewell = "Thank You for using ZEL.";

// The default size is exactly the 80 x 50 that the size notice asks for, so the card appears at
// once; a test passes another size only when the size matters to it.
SessionOptions Demo(std::vector<std::string> args = {}, int columns = 80, int rows = 50) {
  SessionOptions o;
  o.program = ProgramPath("console_demo");
  o.args = std::move(args);
  o.columns = columns;
  o.rows = rows;
  return o;
}

void ExpectRestored(PtySession& s) {
  EXPECT_FALSE(s.AltScreen()) << "still on the alternate screen";
  EXPECT_TRUE(s.CursorVisible()) << "cursor left hidden";
  EXPECT_TRUE(s.CookedMode()) << "raw mode left behind";
  // modifyOtherKeys and metaSendsEscape were asked for, and reset after the last request.
  const std::string& out = s.Output();
  // This holds only for a session that requested modifyOtherKeys. Without a request rfind returns
  // npos, the largest value, and nothing compares greater; the kitty test therefore checks its own
  // sequences instead of calling this helper.
  EXPECT_GT(out.rfind("\x1b[>4m"), out.rfind("\x1b[>4;2m"));
  EXPECT_GT(out.rfind("\x1b[?1036r"), out.rfind("\x1b[?1036h"));
}

// The program ends by itself with this status, the terminal given back.
void ExpectEnds(PtySession& s, int code) {
  // ASSERT_TRUE returns from this helper alone: it guards the dereferences below, but the calling
  // test carries on after a failure.
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value()) << "still running";
  EXPECT_TRUE(status->exited) << "killed by signal " << status->signal;
  EXPECT_EQ(status->code, code);
  ExpectRestored(s);
}

TEST(ConsoleDemo, ShowsEveryGlyphAsItsCp437CharacterNeverAsAControl) {
  PtySession s(Demo());
  ASSERT_TRUE(s.WaitForText(Title)) << s.ScreenText();
  s.WaitQuiet();  // the title is drawn before the rest of the frame has arrived
  EXPECT_TRUE(s.AltScreen());
  EXPECT_FALSE(s.CursorVisible());
  for (int b = 0; b < 256; ++b) {
    const int column = GlyphColumn + (b % 16) * 2, row = GlyphRow + b / 16;
    // Bytes 0 and 255 are expected as plain blanks, whatever the table holds for them; the other
    // 254 go through the table and are compared as UTF-8.
    const std::string expected = b == 0 || b == 255 ? " " : Utf8Of(Cp437Unicode[b]);
    EXPECT_EQ(s.CellAt(column, row).glyph, expected) << "byte " << b;
  }
  // Spot checks against the table itself: smiley, Esc's arrow, house, double corner, e acute.
  EXPECT_EQ(s.CellAt(GlyphColumn + 2, GlyphRow).glyph, "☺");
  // The offsets reverse to the byte: column offset 22 is low nibble 11 and row offset 1 is high
  // nibble 1, so 1 * 16 + 11 = 27, the Esc code. In the same way the next three lines reach 127,
  // 201 and 130.
  EXPECT_EQ(s.CellAt(GlyphColumn + 22, GlyphRow + 1).glyph, "←");
  EXPECT_EQ(s.CellAt(GlyphColumn + 30, GlyphRow + 7).glyph, "⌂");
  EXPECT_EQ(s.CellAt(GlyphColumn + 18, GlyphRow + 12).glyph, "╔");
  EXPECT_EQ(s.CellAt(GlyphColumn + 4, GlyphRow + 8).glyph, "é");
  // No glyph moved the cursor: the window to the right of the grid stands where it belongs.
  EXPECT_EQ(s.CellAt(58, 9).glyph, "╔");
}

// Emptiness carries meaning here: no args stands for blinking, and no env for 16 colours. The test
// derives its expectations from that, so an unrelated option or variable added to a row would
// change what is expected.
struct AttributeMode {
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> env;
};

TEST(ConsoleDemo, ShowsAll256AttributesInBothBitSevenModesAndBothColourDepths) {
  const AttributeMode modes[] = {
      {{},           {}                          },
      {{"--bright"}, {}                          },
      {{},           {{"COLORTERM", "truecolor"}}},
      {{"--bright"}, {{"COLORTERM", "24bit"}}    },
  };
  for (const AttributeMode& m : modes) {
    SessionOptions o = Demo(m.args);
    o.env = m.env;
    SCOPED_TRACE(m.args.empty() ? "blinking" : "bright");
    SCOPED_TRACE(m.env.empty() ? "16 colours" : "true colour");
    PtySession s(o);
    ASSERT_TRUE(s.WaitForText(Title));
    s.WaitQuiet();
    for (int a = 0; a < 256; ++a) {
      // Attribute 0xB7 (183) is at column 4 + 7 * 3 = 25, row 21 + 11 = 32. Its two hex digits
      // fill that cell and the next, and both must carry the attribute.
      const int column = AttributeColumn + (a % 16) * 3, row = AttributeRow + a / 16;
      EXPECT_EQ(s.PcAttributeAt(column, row), a) << "attribute " << a;
      EXPECT_EQ(s.PcAttributeAt(column + 1, row), a) << "attribute " << a;
      // Bit 7 blinks only without --bright. Attribute 0x9F blinks in the first mode, while in the
      // second it must show a bright background and no blink.
      EXPECT_EQ(s.CellAt(column, row).blink, a >= 128 && m.args.empty()) << "attribute " << a;
      EXPECT_EQ(s.CellAt(column, row).fgRgb, !m.env.empty());
    }
  }
}

// Here --bright is given and the attributes must still read back unchanged, yet blink is expected
// from 128 up, the opposite of what the test above expects for --bright.
TEST(ConsoleDemo, ReachesBrightBackgroundsThroughBlinkOnTheLinuxConsole) {
  SessionOptions o = Demo({"--bright"});
  o.env = {
      {"TERM", "linux"}
  };
  PtySession s(o);
  ASSERT_TRUE(s.WaitForText(Title));
  s.WaitQuiet();
  for (int a = 0; a < 256; ++a) {
    const int column = AttributeColumn + (a % 16) * 3, row = AttributeRow + a / 16;
    EXPECT_EQ(s.PcAttributeAt(column, row), a) << "attribute " << a;
    EXPECT_EQ(s.CellAt(column, row).blink, a >= 128) << "attribute " << a;
  }
  s.SendKey("Alt-X");
  ASSERT_TRUE(s.WaitForExit().has_value());
  ExpectRestored(s);
}

TEST(ConsoleDemo, DrawsTheWindowWithItsShadowAndTitle) {
  PtySession s(Demo());
  ASSERT_TRUE(s.WaitForText(Title));
  s.WaitQuiet();  // the shadow comes after the title in the frame's bytes
  // The card draws the window from (58, 9) to (77, 17). Its shadow is the same rectangle moved one
  // right and one down, so only column 78 for rows 10 to 18 and row 18 for columns 59 to 78 stay
  // visible.
  for (int row = 10; row <= 18; ++row) {
    EXPECT_EQ(s.CellAt(78, row).glyph, "▒") << row;
    EXPECT_EQ(s.PcAttributeAt(78, row), 5) << row;
  }
  for (int column = 59; column <= 78; ++column) {
    EXPECT_EQ(s.CellAt(column, 18).glyph, "▒") << column;
    EXPECT_EQ(s.PcAttributeAt(column, 18), 5) << column;
  }
  EXPECT_EQ(s.CellAt(58, 9).glyph, "╔");
  EXPECT_EQ(s.PcAttributeAt(58, 9), 5 * 16 + 2);
  // Row 9 also holds the glyphs 0x60 to 0x6F on its left, so the comparison starts at the corner.
  // The expected text is 20 cells, columns 58 to 77, with nothing after it.
  EXPECT_EQ(s.RowText(9).substr(s.RowText(9).find("╔")), "╔ Group ═══════════╗");
  EXPECT_TRUE(s.LooksLike(59, 9, 95));
  EXPECT_EQ(s.PcAttributeAt(64, 9), 95);
  EXPECT_EQ(s.CellAt(58, 18).glyph, " ");  // the shadow starts one column in
  EXPECT_TRUE(s.LooksLike(60, 12, 0));     // the interior
}

// The name and dialect choose the bytes that are sent; shown is the part of the key row that must
// follow.
struct KeyCase {
  std::string_view name;
  KeyDialect dialect;
  std::string_view shown;
};
// Alt-S appears in both dialects because the pair must not depend on how the terminal encodes the
// key. Ctrl-C is an ordinary key here, since the card reads with ReadKeyStroke unless --keycode is
// given.
constexpr KeyCase keyCases[] = {
    {"F1",         KeyDialect::XtermModifyOtherKeys, "scan 59 char 0"   },
    {"Alt-S",      KeyDialect::XtermModifyOtherKeys, "scan 31 char 0"   },
    {"Alt-S",      KeyDialect::XtermLegacy,          "scan 31 char 0"   },
    {"Ctrl-Enter", KeyDialect::XtermModifyOtherKeys, "scan 28 char 10"  },
    {"Ctrl-A",     KeyDialect::XtermLegacy,          "scan 30 char 1"   },
    {"Down",       KeyDialect::XtermModifyOtherKeys, "scan 80 char 224" },
    {"Ctrl-PgDn",  KeyDialect::XtermModifyOtherKeys, "scan 118 char 224"},
    {"Shift-F12",  KeyDialect::XtermModifyOtherKeys, "scan 136 char 0"  },
    {"z",          KeyDialect::XtermModifyOtherKeys, "scan 44 char 122" },
    {"é",         KeyDialect::XtermModifyOtherKeys, "scan 0 char 130"  },
    {"Ctrl-C",     KeyDialect::XtermLegacy,          "scan 46 char 3"   },
};

TEST(ConsoleDemo, ShowsEachKeyAsItsPair) {
  PtySession s(Demo());
  ASSERT_TRUE(s.WaitForText(Title));
  s.WaitQuiet();
  int count = 0;
  for (const KeyCase& k : keyCases) {
    SCOPED_TRACE(k.name);
    s.SendKey(k.name, k.dialect);
    ++count;
    // The card pads the key text to 40 columns, so a blank follows the number. Including it keeps
    // "char 1" from matching "char 10".
    EXPECT_TRUE(s.WaitForText(std::string(k.shown) + " ")) << s.RowText(40);
    // The card counts each keystroke it reads, so a key split into two or read twice would put
    // this number out of step.
    EXPECT_TRUE(s.WaitForText("keys " + std::to_string(count))) << s.RowText(40);
  }
  // Esc goes last because its byte also begins the sequences of other keys; it can be told apart
  // only once nothing follows it.
  s.SendKey("Esc");
  EXPECT_TRUE(s.WaitForText("scan 1 char 27"));  // after the Esc wait
  EXPECT_TRUE(s.running());
}

TEST(ConsoleDemo, AltXLeavesTheAlternateScreenAndPrintsTheFarewell) {
  PtySession s(Demo());
  ASSERT_TRUE(s.WaitForText(Title));
  s.SendKey("Alt-X");
  ExpectEnds(s, 0);
  EXPECT_EQ(s.RowText(1), Farewell);
  EXPECT_EQ(s.RowText(2), "");
  EXPECT_EQ(s.ScreenText().find(Title), std::string::npos);
}

// With --keycode the card reads through ReadKeyCode, where byte 3 is the break and ends the
// program with 255. The farewell must be absent because it belongs to the Alt-X path alone.
TEST(ConsoleDemo, CtrlCAtTheStandardReadExits255Restored) {
  PtySession s(Demo({"--keycode"}));
  ASSERT_TRUE(s.WaitForText(Title));
  s.SendKey("F1");
  ASSERT_TRUE(s.WaitForText("Code: 15104"));  // 59 x 256
  s.SendBytes("\x03");
  ExpectEnds(s, 255);
  EXPECT_EQ(s.ScreenText().find(Farewell), std::string::npos);
}

// The program must give the terminal back and still die of the signal it received, so that its
// parent sees the true cause: exited is false and the signal number is unchanged. After SIGHUP
// only the return from the alternate screen is checked.
TEST(ConsoleDemo, SignalsFromOutsideRestoreTheTerminal) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT}) {
    SCOPED_TRACE(strsignal(signal));
    PtySession s(Demo());
    ASSERT_TRUE(s.WaitForText(Title));
    s.WaitQuiet();
    s.Signal(signal);
    const auto status = s.WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_FALSE(status->exited);
    EXPECT_EQ(status->signal, signal);
    if (signal != SIGHUP) {
      ExpectRestored(s);
    } else {
      EXPECT_FALSE(s.AltScreen());
    }
  }
}

TEST(ConsoleDemo, SuspendGivesTheTerminalBackAndResumeRepaints) {
  PtySession s(Demo());
  ASSERT_TRUE(s.WaitForText(Title));
  s.SendKey("F2");
  ASSERT_TRUE(s.WaitForText("scan 60 char 0"));
  s.Signal(SIGTSTP);
  ASSERT_TRUE(s.WaitForStop());
  ExpectRestored(s);
  // The title must be gone here, otherwise the wait for it after SIGCONT would succeed on the old
  // picture and prove no repaint.
  EXPECT_EQ(s.ScreenText().find(Title), std::string::npos);
  s.Signal(SIGCONT);
  ASSERT_TRUE(s.WaitForText(Title));
  s.WaitQuiet();
  EXPECT_TRUE(s.AltScreen());
  EXPECT_FALSE(s.CookedMode());
  // No key has been pressed since the stop, so the F2 line can only come from the program's own
  // record of the screen.
  EXPECT_TRUE(s.WaitForText("scan 60 char 0"));
  EXPECT_EQ(s.PcAttributeAt(78, 12), 5);
  s.SendKey("F3");
  EXPECT_TRUE(s.WaitForText("scan 61 char 0"));
  s.SendKey("Alt-X");
  ExpectEnds(s, 0);
}

// Erasing sequences in the output: EL, ECH, and ED in other than the terminal's own colours.
int ColouredErases(const std::string& out) {
  int erases = 0;
  for (size_t i = out.find("\x1b["); i != std::string::npos; i = out.find("\x1b[", i + 2)) {
    size_t final = i + 2;
    // Steps over the parameter bytes to the byte that names the sequence: in "\x1b[4X" it passes
    // "4" and stops at "X".
    while (final < out.size() && out[final] >= 0x30 && out[final] <= 0x3F) {
      ++final;
    }
    if (final == out.size()) {
      break;
    }
    // An ED counts as uncoloured only when a colour reset stands directly before it, as in
    // "\x1b[0m\x1b[2J". The test i >= 4 keeps the unsigned subtraction from wrapping near the
    // start.
    const bool defaultColours = i >= 4 && out.compare(i - 4, 4, "\x1b[0m") == 0;
    erases += out[final] == 'K' || out[final] == 'X' || (out[final] == 'J' && !defaultColours);
  }
  return erases;
}

TEST(ConsoleDemo, ErasesInColourOnlyWhereTheTerminalFillsWithItAndWithinTheScreen) {
  struct Case {
    const char* what;
    int columns, rows;
    std::vector<std::pair<std::string, std::string>> env;
    bool colouredErases;
  };
  // The two screen rows differ in STY as well as in the name: with STY set no coloured erase may
  // appear, while TERM=screen alone still allows them.
  const Case cases[] = {
      {"80 x 50",                    80,  50, {},                                                       true },
      {"tmux under the name screen", 80,  50, {{"TERM", "screen"}},                                     true },
      {"GNU screen",                 80,  50, {{"TERM", "screen.xterm-256color"}, {"STY", "42.pts-1"}}, false},
      {"a larger terminal",          100, 60, {},                                                       true },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionOptions o = Demo({}, c.columns, c.rows);
    o.env = c.env;
    PtySession s(o);
    ASSERT_TRUE(s.WaitForText(Title));
    s.WaitQuiet();
    // Only the presence of such erases is compared. The cell checks that follow are the same for
    // each case, so the picture must not depend on which way it was drawn.
    EXPECT_EQ(ColouredErases(s.Output()) > 0, c.colouredErases);
    EXPECT_EQ(s.PcAttributeAt(78, 12), 5);  // the window's shadow
    EXPECT_TRUE(s.LooksLike(60, 12, 0));    // its interior
    EXPECT_TRUE(s.LooksLike(40, 1, 0x1F));  // the title row
    // Past the 80 x 50 screen the terminal stays blank in its own colours.
    for (int row = 1; row <= c.rows; ++row) {
      // Down to row 50 the scan starts right of column 80; below that it covers the whole row. At
      // 100 x 60 that makes 50 * 20 + 10 * 100 = 2000 cells, and at 80 x 50 none.
      for (int column = row <= 50 ? 81 : 1; column <= c.columns; ++column) {
        const CellInfo cell = s.CellAt(column, row);
        ASSERT_TRUE(cell.glyph == " " && cell.bg == -1) << column << "," << row;
      }
    }
  }
}

TEST(ConsoleDemo, ASmallTerminalShowsTheSizeNoticeUntilItIsLargeEnough) {
  PtySession s(Demo({}, 80, 24));
  ASSERT_TRUE(s.WaitForText("ZEL needs a terminal of 80 x 50.")) << s.ScreenText();
  EXPECT_TRUE(s.WaitForText("This one is 80 x 24."));
  EXPECT_TRUE(s.WaitForText("Ctrl-C"));
  s.SendKey("a");  // typed blind: dropped
  s.WaitQuiet();
  EXPECT_EQ(s.ScreenText().find(Title), std::string::npos);
  // Wide enough but ten rows short, so the notice must stay and give the new size.
  s.Resize(100, 40);
  EXPECT_TRUE(s.WaitForText("This one is 100 x 40."));
  s.Resize(80, 50);
  ASSERT_TRUE(s.WaitForText(Title));
  s.WaitQuiet();
  // The "a" typed under the notice must not turn up late, once the card is shown.
  EXPECT_EQ(s.ScreenText().find("scan 30 char 97"), std::string::npos);
  s.SendKey("b");
  EXPECT_TRUE(s.WaitForText("scan 48 char 98"));
  EXPECT_EQ(s.PcAttributeAt(78, 12), 5);
  s.Resize(60, 20);
  EXPECT_TRUE(s.WaitForText("This one is 60 x 20."));
  // Under the notice Ctrl-C ends the program with 255 even without --keycode, though on the card
  // itself it would be just another key.
  s.SendBytes("\x03");
  ExpectEnds(s, 255);
}

TEST(ConsoleDemo, ALargerTerminalShowsTheScreenAtTheTopLeft) {
  PtySession s(Demo({}, 100, 60));
  ASSERT_TRUE(s.WaitForText(Title));
  s.WaitQuiet();
  EXPECT_EQ(s.CellAt(78, 12).glyph, "▒");
  EXPECT_EQ(s.RowText(55), "");
  EXPECT_EQ(s.CellAt(90, 1).glyph, " ");
}

// The scripted reply answers the keyboard query with flags 0. The program must then push the kitty
// mode and leave modifyOtherKeys unrequested, as the two modes are alternatives.
TEST(ConsoleDemo, SpeaksTheKittyProtocolWhenTheTerminalAnswersItsProbe) {
  SessionOptions o = Demo();
  o.replies = {
      {"\x1b[?u", "\x1b[?0u"}
  };
  PtySession s(o);
  ASSERT_TRUE(s.WaitForText(Title));
  EXPECT_NE(s.Output().find("\x1b[>1u"), std::string::npos);
  EXPECT_EQ(s.Output().find("\x1b[>4;2m"), std::string::npos);
  // Each sequence is key code, then modifier plus one: Alt is 2 and Ctrl is 4, so "115;3" is "s"
  // with Alt and "13;5" is Enter with Ctrl.
  constexpr std::pair<std::string_view, std::string_view> kittyKeys[] = {
      {"\x1b[115;3u", "scan 31 char 0"  }, // Alt-S
      {"\x1b[13;5u",  "scan 28 char 10" }, // Ctrl-Enter
      {"\x1b[9;5u",   "scan 148 char 0" }, // Ctrl-Tab
      {"\x1b[127;5u", "scan 14 char 127"}, // Ctrl-Bksp
      {"\x1b[27u",    "scan 1 char 27"  }, // Esc
  };
  for (const auto& [bytes, shown] : kittyKeys) {
    s.SendBytes(bytes);
    EXPECT_TRUE(s.WaitForText(std::string(shown) + " ")) << s.RowText(40);
  }
  s.SendBytes("\x1b[120;3u");  // Alt-X
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code, 0);
  EXPECT_FALSE(s.AltScreen());
  EXPECT_GT(s.Output().rfind("\x1b[<u"), s.Output().rfind("\x1b[>1u"));
  // The terminal keeps a separate keyboard mode stack for each screen, so the pop has to come
  // before the alternate screen is left, or it would act on the wrong stack.
  EXPECT_LT(s.Output().rfind("\x1b[<u"), s.Output().rfind("\x1b[?1049l"));
}

// The F5 bytes arrive in reply to the device attributes request, while the program is still
// looking for an answer. They must reach the card as a key instead of being discarded; the test
// itself sends none.
TEST(ConsoleDemo, KeepsAKeyTypedWhileTheProbeWaits) {
  SessionOptions o = Demo();
  o.replies = {
      {"\x1b[c", "\x1b[15~"}
  };  // F5, ahead of the answer
  PtySession s(o);
  ASSERT_TRUE(s.WaitForText(Title));
  EXPECT_TRUE(s.WaitForText("scan 63 char 0 ")) << s.RowText(40);
}

TEST(ConsoleDemo, GivesUpTheProbeOfASilentTerminalInTime) {
  // A terminal that answers nothing: the card still comes, in modifyOtherKeys mode.
  SessionOptions o = Demo();
  o.emulatorAnswers = false;
  PtySession s(o);
  ASSERT_TRUE(s.WaitForText(Title));
  EXPECT_NE(s.Output().find("\x1b[>4;2m"), std::string::npos);
}

TEST(ConsoleDemo, SurvivesAStormOfResizeSignals) {
  PtySession s(Demo());
  ASSERT_TRUE(s.WaitForText(Title));
  for (int i = 0; i < 300; ++i) {
    s.Signal(SIGWINCH);
    // True for i = 0, 50, 100, 150, 200 and 250, so six F4 go in among the signals. With the F6
    // below that makes the 7 keys expected: none lost and none doubled by an interrupted read.
    if (i % 50 == 0) {
      s.SendKey("F4");
    }
  }
  s.SendKey("F6");
  ASSERT_TRUE(s.WaitForText("scan 64 char 0 ")) << s.RowText(40);
  EXPECT_TRUE(s.WaitForText("keys 7"));
  EXPECT_EQ(s.PcAttributeAt(78, 12), 5);
  EXPECT_EQ(s.CellAt(GlyphColumn + 2, GlyphRow).glyph, "☺");
  s.SendKey("Alt-X");
  ExpectEnds(s, 0);
}

}  // namespace
}  // namespace zel::e2e
