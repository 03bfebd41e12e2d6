// The renderer's choices: what it leaves out, which move, which way to send blanks, when it
// clears, and that no cell content reaches the terminal as a control byte. That the bytes draw
// the right screen is the replay test's (tests/e2e/screen_replay_test.cc).
#include "console/screen_renderer.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TextMemory Blanks(TextAttribute attribute = 7) {
  TextMemory m;
  m.cells.fill(Cell{' ', attribute});
  return m;
}

void Put(TextMemory& m, int column, int row, std::string_view text, TextAttribute a) {
  int i = (row - 1) * ScreenColumns + column - 1;
  for (char c : text) {
    m.cells[i++] = Cell{static_cast<uint8_t>(c), a};
  }
}

std::string Rendered(ScreenRenderer& r, const TextMemory& m) {
  std::string out;
  r.Render(m, out);
  return out;
}

TEST(ScreenRenderer, WritesOnlyWhatLooksDifferent) {
  ScreenRenderer r;
  TextMemory m = Blanks();
  // A clear in the blanks' background is the whole first frame.
  EXPECT_EQ(Rendered(r, m), "\x1b[0;40m\x1b[2J");
  EXPECT_EQ(Rendered(r, m), "");

  Put(m, 5, 12, "abc", 7);
  EXPECT_EQ(Rendered(r, m), "\x1b[12;5H\x1b[37mabc");
  // A blank's foreground and blink do not show, nor which of 0, 32 and 255 it is.
  Put(m, 20, 20, std::string_view("\0 \xFF", 3), 0x8C);
  EXPECT_EQ(Rendered(r, m), "");
  Put(m, 7, 12, "C", 7);
  EXPECT_EQ(Rendered(r, m), "\x1b[DC");
}

struct MoveCase {
  const char* what;
  int fromColumn, fromRow;  // the glyph written before, which leaves the cursor after it
  int column, row;
  std::string_view move;
};
// clang-format off
const MoveCase moveCases[] = {
  {"next row, same column: LF",          10, 5,  11, 6,  "\n"},
  {"next row, column 1: LF and CR",      10, 5,   1, 6,  "\n\r"},
  {"same row, column 1: CR",             10, 5,   1, 5,  "\r"},
  {"same row, right: CUF",                2, 5,  12, 5,  "\x1b[9C"},
  {"same row, back: CUB",                40, 5,  38, 5,  "\x1b[3D"},
  {"same row, column 2 from far: CHA",   70, 5,   2, 5,  "\x1b[2G"},
  {"far up, same column: VPA",           10, 45, 11, 5,  "\x1b[5d"},
  {"two rows down: two LFs",             10, 5,  11, 7,  "\n\n"},
  {"five rows down, back: CUD and CUB",  10, 40, 10, 45, "\x1b[5B\x1b[D"},
  {"elsewhere: CUP",                     10, 5,  60, 30, "\x1b[30;60H"},
  {"after column 80 the cursor stays",   80, 5,  79, 5,  "\x1b[D"},
};
// clang-format on

TEST(ScreenRenderer, MovesTheCheapestWay) {
  for (const MoveCase& c : moveCases) {
    SCOPED_TRACE(c.what);
    ScreenRenderer r;
    TextMemory m = Blanks();
    Rendered(r, m);
    Put(m, c.fromColumn, c.fromRow, "x", 7);
    Rendered(r, m);
    Put(m, c.column, c.row, "y", 7);
    EXPECT_EQ(Rendered(r, m), std::string(c.move) + "y");
  }
}

TEST(ScreenRenderer, WritesShortUnchangedGapsAgainInsteadOfMoving) {
  ScreenRenderer r;
  TextMemory m = Blanks();
  Put(m, 1, 3, "ab-de         fg", 7);
  Rendered(r, m);
  Put(m, 1, 3, "AB", 7);
  Put(m, 4, 3, "DE", 7);
  Put(m, 15, 3, "FG", 7);
  // One unchanged cell is cheaper to write than CUF; nine blanks are not.
  EXPECT_EQ(Rendered(r, m), "\rAB-DE\x1b[9CFG");
}

TEST(ScreenRenderer, SendsRunsOfBlanksAsBlanksEchOrEl) {
  ScreenRenderer r;
  TextMemory m = Blanks(0x17);
  Put(m, 1, 10, std::string(80, 'x'), 0x17);
  Rendered(r, m);
  Put(m, 1, 10, std::string(80, ' '), 0x17);
  Put(m, 3, 10, "ab", 0x1F);
  Put(m, 40, 10, "cd", 0x1F);
  // Two blanks as such, a long run as ECH, the rest of the row as EL.
  EXPECT_EQ(Rendered(r, m), "\r  \x1b[97mab\x1b[35X\x1b[40Gcd\x1b[K");
}

TEST(ScreenRenderer, ErasesNothingPastTheScreenOnALargerTerminal) {
  ScreenRenderer r;
  r.SetTerminalSize(100, 60);
  TextMemory m = Blanks(0x17);
  // The whole terminal cleared in its own colours; the screen's blanks drawn by ECH.
  EXPECT_TRUE(Rendered(r, m).starts_with("\x1b[0m\x1b[2J\x1b[H\x1b[44m\x1b[80X\n\x1b[80X"));
  Put(m, 1, 7, std::string(80, 'x'), 0x17);
  Rendered(r, m);
  Put(m, 1, 7, std::string(80, ' '), 0x17);
  EXPECT_EQ(Rendered(r, m).find("\x1b[K"), std::string::npos);
}

TEST(ScreenRenderer, WithoutBackgroundEraseWritesEveryBlank) {
  ScreenRenderer r({ColourDepth::Sixteen, BitSeven::Blinking, false, false});
  TextMemory m = Blanks(0x17);
  Put(m, 1, 1, "x", 0x1F);
  const std::string out = Rendered(r, m);
  // Every row its 80 blanks, the next row reached by LF and CR.
  const std::string start = "\x1b[0m\x1b[2J\x1b[H\x1b[97;44mx" + std::string(79, ' ') + "\n\r";
  EXPECT_TRUE(out.starts_with(start));
  EXPECT_EQ(out.size(), start.size() + 48 * 82 + 80);
}

TEST(ScreenRenderer, ClearsWithTheMostCommonBlankAndWhenThatIsShorter) {
  ScreenRenderer r;
  TextMemory m = Blanks(0x4E);
  Put(m, 1, 1, std::string(800, ' '), 0x17);  // fewer blanks on blue than on red
  EXPECT_TRUE(Rendered(r, m).starts_with("\x1b[0;41m\x1b[2J"));
  // A screen of text that becomes blank: one clear is shorter than 50 rows of EL.
  for (int row = 1; row <= 50; ++row) {
    Put(m, 1, row, std::string(80, 'x'), 0x4E);
  }
  Rendered(r, m);
  m = Blanks(0x17);
  Put(m, 40, 25, "y", 0x17);
  EXPECT_EQ(Rendered(r, m), "\x1b[0;44m\x1b[2J\x1b[25;40H\x1b[37my");
}

TEST(ScreenRenderer, RepaintsEverythingAfterInvalidate) {
  ScreenRenderer r;
  TextMemory m = Blanks();
  Put(m, 30, 20, "text", 0x1E);
  const std::string first = Rendered(r, m);
  r.Invalidate();
  EXPECT_EQ(Rendered(r, m), first);
}

TEST(ScreenRenderer, RedrawsOnlyBitSevenCellsWhenItsMeaningChanges) {
  ScreenRenderer r;
  TextMemory m = Blanks();
  Put(m, 10, 3, "AB", 0xCE);
  Put(m, 20, 3, "C", 0x4E);
  Put(m, 30, 3, " ", 0x80);  // a blank in bit 7: its blink did not show, its bright colour will
  Rendered(r, m);
  r.SetStyle({ColourDepth::Sixteen, BitSeven::BrightBackground, false});
  EXPECT_EQ(Rendered(r, m), "\x1b[10G\x1b[101mAB\x1b[30G\x1b[100m ");
}

TEST(ScreenRenderer, SendsNoControlByteFromCellContent) {
  TextMemory m;
  int glyphCells = 0;
  for (int i = 0; i < ScreenCells; ++i) {
    m.cells[i] = Cell{static_cast<uint8_t>(i % 256), static_cast<TextAttribute>((i / 7) % 256)};
    glyphCells += !IsBlankGlyph(m.cells[i].character);
  }
  for (ColourDepth depth : {ColourDepth::Sixteen, ColourDepth::TrueColour}) {
    ScreenRenderer r({depth, BitSeven::Blinking, false});
    const std::string out = Rendered(r, m);
    // Take out the renderer's own sequences (CSI ... final) and CR and LF; what is left is
    // glyphs, and not one of them may be C0, DEL or C1.
    std::u32string glyphs;
    for (size_t i = 0; i < out.size();) {
      const auto c = static_cast<unsigned char>(out[i]);
      if (c == 0x1B) {
        ASSERT_EQ(out[i + 1], '[') << "at " << i;
        size_t j = i + 2;
        while (j < out.size() && out[j] >= 0x30 && out[j] <= 0x3F) {
          ++j;
        }
        ASSERT_LT(j, out.size());
        ASSERT_GE(out[j], 0x40);
        i = j + 1;
      } else if (c == '\r' || c == '\n') {
        ++i;
      } else {
        const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t u = length == 1 ? c : c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
          u = (u << 6) | (static_cast<unsigned char>(out[i + k]) & 0x3F);
        }
        glyphs += u;
        i += length;
      }
    }
    // Every glyph went out at least once (blanks may go as ECH, EL or the clear).
    EXPECT_GE(glyphs.size(), static_cast<size_t>(glyphCells));
    for (char32_t u : glyphs) {
      EXPECT_FALSE(u < 0x20 || (u >= 0x7F && u < 0xA0)) << static_cast<uint32_t>(u);
    }
  }
}

}  // namespace
}  // namespace zel
