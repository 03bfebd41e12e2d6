// Attributes to SGR in every mode, and the shortest SGR from one pen to the next.
#include "console/sgr.h"

#include <gtest/gtest.h>

#include "console/cp437.h"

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

// Pens as the terminal may hold them.
constexpr Pen Unknown{};
constexpr Pen GreyOnBlack{7, 0, 0, 0};       // 16 colours: ANSI light grey on black
constexpr Pen WhiteOnBlueBold{15, 4, 0, 1};  // the Linux console: 97 set the intensity
constexpr Pen TrueWhiteOnBlue{15, 1, 0, 0};  // true colour: PC white on PC blue
constexpr Pen BlinkingGreyOnBlack{7, 0, 1, 0};

constexpr SgrStyle Sixteen{ColourDepth::Sixteen, BitSeven::Blinking, false};
constexpr SgrStyle SixteenBright{ColourDepth::Sixteen, BitSeven::BrightBackground, false};
constexpr SgrStyle LinuxBright{ColourDepth::Sixteen, BitSeven::BrightBackground, true};
constexpr SgrStyle TrueColour{ColourDepth::TrueColour, BitSeven::Blinking, false};

struct PenCase {
  const char* what;
  Pen pen;
  Cell cell;
  SgrStyle style;
  std::string_view sgr;
  Pen after;
};
// clang-format off
const PenCase penCases[] = {
  {"nothing known: SGR 0 is shorter than 25",  Unknown,             {'a', 0x07}, Sixteen,       "\x1b[0;37;40m", {7, 0, 0, 0}},
  {"only the foreground changes",              GreyOnBlack,         {'a', 0x0F}, Sixteen,       "\x1b[97m",      {15, 0, 0, 0}},
  {"a blank needs no foreground",              GreyOnBlack,         {' ', 0x1E}, Sixteen,       "\x1b[44m",      {7, 4, 0, 0}},
  {"nor blink, nor 0 and 255",                 GreyOnBlack,         {0,   0x8F}, Sixteen,       "",               {7, 0, 0, 0}},
  {"the pen draws it already",                 GreyOnBlack,         {'a', 0x07}, Sixteen,       "",               {7, 0, 0, 0}},
  {"blink off and two colours: SGR 0 instead", BlinkingGreyOnBlack, {'a', 0x4F}, Sixteen,       "\x1b[0;97;41m", {15, 1, 0, 0}},
  {"bit 7 as a bright background",             GreyOnBlack,         {'a', 0x97}, SixteenBright, "\x1b[104m",     {7, 12, 0, 0}},
  {"Linux: dark after bright clears bold",     WhiteOnBlueBold,     {'a', 0x17}, LinuxBright,   "\x1b[22;37m",   {7, 4, 0, 0}},
  {"Linux: a bright blank background blinks",  WhiteOnBlueBold,     {' ', 0x90}, LinuxBright,   "\x1b[5m",       {15, 4, 1, 1}},
  {"Linux: bright after dark sets it again",   GreyOnBlack,         {'a', 0x0E}, LinuxBright,   "\x1b[93m",      {11, 0, 0, 1}},
  {"true colour: the foreground alone",        TrueWhiteOnBlue,     {'a', 0x1E}, TrueColour,    "\x1b[38;2;255;255;85m", {14, 1, 0, 0}},
  {"true colour: a blank's background alone",  TrueWhiteOnBlue,     {' ', 0x4E}, TrueColour,    "\x1b[48;2;170;0;0m",    {15, 4, 0, 0}},
};
// clang-format on

TEST(ChangePen, SendsOnlyWhatTheCellShowsAndDiffersOrStartsAfresh) {
  for (const PenCase& c : penCases) {
    SCOPED_TRACE(c.what);
    Pen pen = c.pen;
    std::string out;
    EXPECT_EQ(ChangePen(pen, InkOf(c.cell, c.style), c.style, &out), c.sgr.size());
    EXPECT_EQ(out, c.sgr);
    EXPECT_EQ(pen.foreground, c.after.foreground);
    EXPECT_EQ(pen.background, c.after.background);
    EXPECT_EQ(pen.blink, c.after.blink);
    if (c.style.linuxConsole) {
      EXPECT_EQ(pen.bold, c.after.bold);
    }
    // The pen now draws the cell: nothing more to send.
    EXPECT_EQ(ChangePen(pen, InkOf(c.cell, c.style), c.style, nullptr), 0u);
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
