// Attributes to SGR in every mode, and the renderer's diff against what the terminal shows.
#include "console/sgr.h"

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/screen_renderer.h"

namespace zel {
namespace {

struct SgrCase {
  TextAttribute attribute;
  std::string_view blinking;  // 16 colours, bit 7 blinks
  std::string_view bright;    // 16 colours, bit 7 selects backgrounds 8..15
  std::string_view linux;     // the Linux console, bright backgrounds through its blink bit
};
// clang-format off
constexpr SgrCase sixteenColours[] = {
//  attribute  blinking                  bright                    Linux console
  {0x07, "\x1b[0;37;40m",    "\x1b[0;37;40m",    "\x1b[0;37;40m"},     // light grey on black
  {0x1B, "\x1b[0;96;44m",    "\x1b[0;96;44m",    "\x1b[0;96;44m"},     // light cyan on blue
  {0x4F, "\x1b[0;97;41m",    "\x1b[0;97;41m",    "\x1b[0;97;41m"},     // white on red
  {0x5E, "\x1b[0;93;45m",    "\x1b[0;93;45m",    "\x1b[0;93;45m"},     // yellow on magenta
  {0x60, "\x1b[0;30;43m",    "\x1b[0;30;43m",    "\x1b[0;30;43m"},     // black on brown
  {0x38, "\x1b[0;90;46m",    "\x1b[0;90;46m",    "\x1b[0;90;46m"},     // dark grey on cyan
  {0xCE, "\x1b[0;5;93;41m",  "\x1b[0;93;101m",   "\x1b[0;5;93;41m"},   // 206: yellow, red / light red
  {0x9C, "\x1b[0;5;91;44m",  "\x1b[0;91;104m",   "\x1b[0;5;91;44m"},   // light red, blue / light blue
  {0xF6, "\x1b[0;5;33;47m",  "\x1b[0;33;107m",   "\x1b[0;5;33;47m"},   // brown, grey / white
  {0x80, "\x1b[0;5;30;40m",  "\x1b[0;30;100m",   "\x1b[0;5;30;40m"},   // black, black / dark grey
};

struct RgbCase {
  TextAttribute attribute;
  std::string_view blinking;
  std::string_view bright;
};
constexpr RgbCase trueColours[] = {
  {0x16, "\x1b[0;38;2;170;85;0;48;2;0;0;170m",     "\x1b[0;38;2;170;85;0;48;2;0;0;170m"},
  {0xCE, "\x1b[0;5;38;2;255;255;85;48;2;170;0;0m", "\x1b[0;38;2;255;255;85;48;2;255;85;85m"},
  {0x8F, "\x1b[0;5;38;2;255;255;255;48;2;0;0;0m", "\x1b[0;38;2;255;255;255;48;2;85;85;85m"},
};
// clang-format on

TEST(SgrOf, GivesTheSixteenColoursInAnsiOrderForBothBitSevenModes) {
  for (const SgrCase& c : sixteenColours) {
    SCOPED_TRACE(int{c.attribute});
    EXPECT_EQ(SgrOf(c.attribute, {ColourDepth::Sixteen, BitSeven::Blinking, false}), c.blinking);
    EXPECT_EQ(SgrOf(c.attribute, {ColourDepth::Sixteen, BitSeven::BrightBackground, false}),
              c.bright);
    EXPECT_EQ(SgrOf(c.attribute, {ColourDepth::Sixteen, BitSeven::BrightBackground, true}),
              c.linux);
  }
}

TEST(SgrOf, GivesTheVgaPaletteInTrueColour) {
  for (const RgbCase& c : trueColours) {
    SCOPED_TRACE(int{c.attribute});
    EXPECT_EQ(SgrOf(c.attribute, {ColourDepth::TrueColour, BitSeven::Blinking, false}), c.blinking);
    EXPECT_EQ(SgrOf(c.attribute, {ColourDepth::TrueColour, BitSeven::BrightBackground, false}),
              c.bright);
  }
}

TextMemory BlankScreen() {
  TextMemory m;
  m.cells.fill(Cell{' ', 7});
  return m;
}

void Put(TextMemory& m, int column, int row, std::string_view text, TextAttribute a) {
  int i = (row - 1) * ScreenColumns + column - 1;
  for (char c : text) {
    m.cells[i++] = Cell{static_cast<uint8_t>(c), a};
  }
}

TEST(ScreenRenderer, WritesOnlyTheCellsThatChanged) {
  ScreenRenderer r;
  TextMemory m = BlankScreen();
  std::string out;
  r.Render(m, out);
  EXPECT_TRUE(out.starts_with("\x1b[0m\x1b[2J\x1b[1H\x1b[0;37;40m"));

  out.clear();
  r.Render(m, out);
  EXPECT_EQ(out, "");

  Put(m, 5, 12, "abc", 7);
  out.clear();
  r.Render(m, out);
  EXPECT_EQ(out, "\x1b[12;5Habc");

  Put(m, 9, 12, "de", 0x1F);  // same row, after a gap: a column move and one SGR
  Put(m, 80, 12, "x", 0x1F);
  Put(m, 1, 13, "y", 0x1F);  // next row, first column: CR LF
  Put(m, 2, 13, "\xC9", 0x1F);
  out.clear();
  r.Render(m, out);
  EXPECT_EQ(out, "\x1b[9G\x1b[0;97;44mde\x1b[80Gx\r\ny\xE2\x95\x94");
}

TEST(ScreenRenderer, RepaintsEverythingAfterInvalidate) {
  ScreenRenderer r;
  TextMemory m = BlankScreen();
  std::string out;
  r.Render(m, out);
  const size_t first = out.size();
  r.Invalidate();
  out.clear();
  r.Render(m, out);
  EXPECT_EQ(out.size(), first);
}

TEST(ScreenRenderer, RedrawsOnlyBitSevenCellsWhenItsMeaningChanges) {
  ScreenRenderer r;
  TextMemory m = BlankScreen();
  Put(m, 10, 3, "AB", 0xCE);
  Put(m, 20, 3, "C", 0x4E);
  std::string out;
  r.Render(m, out);
  r.SetStyle({ColourDepth::Sixteen, BitSeven::BrightBackground, false});
  out.clear();
  r.Render(m, out);
  EXPECT_EQ(out, "\x1b[3;10H\x1b[0;93;101mAB");
}

TEST(ScreenRenderer, SendsNoControlByteFromCellContent) {
  TextMemory m;
  for (int i = 0; i < ScreenCells; ++i) {
    m.cells[i] = Cell{static_cast<uint8_t>(i % 256), static_cast<TextAttribute>((i / 7) % 256)};
  }
  for (ColourDepth depth : {ColourDepth::Sixteen, ColourDepth::TrueColour}) {
    ScreenRenderer r({depth, BitSeven::Blinking, false});
    std::string out;
    r.Render(m, out);
    // Take out the renderer's own sequences (CSI ... final) and line moves; what is left is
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
      } else if (c == '\r' && out[i + 1] == '\n') {
        i += 2;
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
    ASSERT_EQ(glyphs.size(), static_cast<size_t>(ScreenCells));
    for (char32_t u : glyphs) {
      EXPECT_FALSE(u < 0x20 || (u >= 0x7F && u < 0xA0)) << static_cast<uint32_t>(u);
    }
  }
}

TEST(GlyphUtf8, ShowsZeroAnd255AsBlanksAndTheControlBytesAsPictures) {
  EXPECT_EQ(GlyphUtf8(0), " ");
  EXPECT_EQ(GlyphUtf8(255), " ");
  EXPECT_EQ(GlyphUtf8(1), "☺");
  EXPECT_EQ(GlyphUtf8(27), "←");
  EXPECT_EQ(GlyphUtf8(127), "⌂");
  EXPECT_EQ(GlyphUtf8(130), "é");
  EXPECT_EQ(GlyphUtf8(0xB1), "▒");
  EXPECT_EQ(Cp437OfUnicode(U'é'), 130);
  EXPECT_EQ(Cp437OfUnicode(U'\u00A0'), 255);
  EXPECT_EQ(Cp437OfUnicode(U'€'), -1);
  for (int b = 128; b < 256; ++b) {
    EXPECT_EQ(Cp437OfUnicode(Cp437Unicode[b]), b);
  }
}

}  // namespace
}  // namespace zel
