// The colour chooser: grid, sample, cross-hair, wrap-around, refused pairs, and the value
// text of a Color directive.
#include "editors/color_values.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "console/headless_console.h"
#include "console/text_memory.h"
#include "editors/editor_fixture.h"
#include "support/key_script.h"

namespace zel {

// Drives the colour chooser with scripted keys on a headless console, then checks the drawn cells,
// the returned pair and the directive value made from it. When a script runs out before the
// chooser has returned, KeyScriptEnded is thrown; tests that look at the open window expect it,
// while a script ending in an accepted Enter or in Esc yields a result. The console must exist
// before the chooser is called, and the directive tests also point at a directive first. Failure
// messages show a pair as foreground on background.
std::ostream& operator<<(std::ostream& out, ColorPair p) {
  return out << p.foreground << " on " << p.background;
}

namespace {

class ChooseColorTest : public EditorTest {};

// The cross-hair of the pair: white markers above, below, left and right of the grid.
void ExpectMarkersAt(const HeadlessConsole& console, ColorPair p) {
  // The grid has one column for each background, 32 to 47, and one row for each foreground, 17 to
  // 32. The markers sit just outside it, in rows 16 and 33 and columns 31 and 48. For 7 on 0 they
  // point at column 32 and row 24.
  const int column = 32 + p.background;
  const int row = 17 + p.foreground;
  EXPECT_EQ(console.CharAt(column, 16), static_cast<uint8_t>(glyph::PointerDown));
  EXPECT_EQ(console.CharAt(column, 33), static_cast<uint8_t>(glyph::PointerUp));
  EXPECT_EQ(console.CharAt(31, row), static_cast<uint8_t>(glyph::PointerRight));
  EXPECT_EQ(console.CharAt(48, row), static_cast<uint8_t>(glyph::PointerLeft));
  EXPECT_EQ(console.AttributeAt(column, 16), 15);
  EXPECT_EQ(console.AttributeAt(column, 33), 15);
  EXPECT_EQ(console.AttributeAt(31, row), 15);
  EXPECT_EQ(console.AttributeAt(48, row), 15);
}

TEST_F(ChooseColorTest, DrawsEveryForegroundOnEveryBackground) {
  HeadlessConsole console;
  EXPECT_THROW(ChooseColor({7, 0}), KeyScriptEnded);
  for (int b = 0; b < 16; ++b) {
    for (int f = 0; f < 16; ++f) {
      SCOPED_TRACE(testing::Message() << f << " on " << b);
      EXPECT_EQ(console.CharAt(32 + b, 17 + f), static_cast<uint8_t>(glyph::Square));
      // Backgrounds 8 to 15 set bit 7 of the attribute, so 4 on 9 is 9 * 16 + 4 = 148.
      EXPECT_EQ(console.AttributeAt(32 + b, 17 + f), b * 16 + f);
    }
  }
}

TEST_F(ChooseColorTest, StartsWithTheCrossHairAndSampleOnTheGivenPair) {
  HeadlessConsole console;
  EXPECT_THROW(ChooseColor({7, 0}), KeyScriptEnded);
  ExpectMarkersAt(console, {7, 0});
  EXPECT_EQ(console.CharAt(32, 16), static_cast<uint8_t>(glyph::PointerDown));
  EXPECT_EQ(console.CharAt(31, 24), static_cast<uint8_t>(glyph::PointerRight));
  EXPECT_EQ(console.Text(35, 40, 10), "1234567890");
  // Columns 35 and 44 are the first and last of the ten sample digits, so the colour is checked at
  // both ends.
  EXPECT_EQ(console.AttributeAt(35, 40), 7);
  EXPECT_EQ(console.AttributeAt(44, 40), 7);
}

TEST_F(ChooseColorTest, MovesTheCrossHairAndErasesItsOldPlace) {
  HeadlessConsole console{Keys("Down Right Right")};
  EXPECT_THROW(ChooseColor({7, 0}), KeyScriptEnded);
  ExpectMarkersAt(console, {8, 2});
  // These are the four marker cells of the starting pair 7 on 0. The keys change both the row and
  // the column, so all four must be blank again; after Down alone the upper and lower markers
  // would rightly stay.
  for (auto [column, row] : {
           std::pair{32, 16},
           {32, 33},
           {31, 24},
           {48, 24}
  }) {
    EXPECT_EQ(console.CharAt(column, row), ' ') << column << "," << row;
    EXPECT_EQ(console.AttributeAt(column, row), 7) << column << "," << row;
  }
  EXPECT_EQ(console.AttributeAt(35, 40), 2 * 16 + 8);
}

// Each coordinate wraps within 0 to 15 on its own. From 14 on 4, Down Down goes to 15 and then 0,
// and Left goes to 3, giving 0 on 3. Seventeen times Right from background 0 ends on 1, and keys
// other than the arrows leave the pair alone.
struct MoveCase {
  ColorPair start;
  std::string_view keys;  // Enter follows
  ColorPair chosen;
};

// clang-format off
constexpr MoveCase moveCases[] = {
// start      keys                     chosen
  {{0, 1},    "Up",                    {15, 1}},
  {{15, 1},   "Down",                  {0, 1}},
  {{12, 15},  "Right",                 {12, 0}},
  {{12, 0},   "Left",                  {12, 15}},
  {{7, 0},    "Up*16",                 {7, 0}},
  {{7, 0},    "Right*17",              {7, 1}},
  {{7, 0},    "a F1 Home Space",       {7, 0}},
  {{14, 4},   "Down Down Left",        {0, 3}},
};
// clang-format on

TEST_F(ChooseColorTest, ArrowsMoveAndWrapAround) {
  for (const MoveCase& c : moveCases) {
    SCOPED_TRACE(testing::Message() << c.start << ": " << c.keys);
    HeadlessConsole console{Keys(std::string(c.keys) + " Enter")};
    EXPECT_EQ(ChooseColor(c.start), c.chosen);
    // No key may be left over: the chooser must have read the whole script and returned on the
    // final Enter, not earlier.
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(ChooseColorTest, RefusesADarkForegroundOnItsOwnBackgroundColour) {
  // A pair is refused when its foreground is below 8 and equals the background without its bright
  // bit: 4 on 12 is refused because 12 - 8 = 4.
  constexpr ColorPair refused[] = {
      {4, 4 },
      {4, 12},
      {0, 0 },
      {0, 8 },
      {7, 7 },
      {7, 15},
      {1, 9 }
  };
  for (const ColorPair p : refused) {
    SCOPED_TRACE(p);
    HeadlessConsole console{Keys("Enter")};
    // A refused Enter does not return, so the chooser asks for another key and the script runs
    // out. An accepted pair would return and throw nothing.
    EXPECT_THROW(ChooseColor(p), KeyScriptEnded);
  }
  // The window stays until the user moves to a readable pair.
  HeadlessConsole console{Keys("Enter F1 Enter Up Enter")};
  // Both early Enters are refused at 4 on 4 and F1 changes nothing; Up then makes it 3 on 4, which
  // the last Enter accepts.
  EXPECT_EQ(ChooseColor({4, 4}), (ColorPair{3, 4}));
}

TEST_F(ChooseColorTest, AcceptsEveryOtherPair) {
  // A bright foreground is accepted even on the very same colour, as 8 on 8 and 15 on 15 show. 12
  // on 4 passes too, although both share the same low three bits.
  constexpr ColorPair accepted[] = {
      {12, 4 },
      {4,  1 },
      {8,  0 },
      {15, 15},
      {8,  8 },
      {7,  0 },
      {0,  7 }
  };
  for (const ColorPair p : accepted) {
    SCOPED_TRACE(p);
    HeadlessConsole console{Keys("Enter")};
    EXPECT_EQ(ChooseColor(p), p);
  }
}

TEST_F(ChooseColorTest, TakesAForegroundOf16To31AsBlinkOfItsBackground) {
  HeadlessConsole console{Keys("Enter")};
  // 20 is 16 + 4: the 16 moves to the background as its bright bit, 1 + 8 = 9, and foreground 4
  // remains.
  EXPECT_EQ(ChooseColor({20, 1}), (ColorPair{4, 9}));
  // ChooseColor leaves its window on the screen when it returns, so the markers can still be read
  // here.
  ExpectMarkersAt(console, {4, 9});
  EXPECT_EQ(console.AttributeAt(35, 40), 9 * 16 + 4);
}

TEST_F(ChooseColorTest, WrapsAStartOutsideTheGridIntoIt) {
  struct Case {
    ColorPair start, chosen;
  };
  // 18 on 9 keeps background 9, which has the bright bit already. Background 20 wraps to 4, and
  // foreground -2 wraps to 14 without brightening the background, since only 16 to 31 count as
  // blink.
  constexpr Case cases[] = {
      {{18, 9}, {2, 9} },
      {{7, 20}, {7, 4} },
      {{-2, 0}, {14, 0}}
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    HeadlessConsole console{Keys("Enter")};
    EXPECT_EQ(ChooseColor(c.start), c.chosen);
  }
}

TEST(ColorValueText, LeavesOutABlackBackground) {
  struct Case {
    ColorPair pair;
    std::string_view text;
  };
  // Only a background of 0 is dropped. A foreground of 0 is always written, so black on black is
  // "0" and not an empty text.
  constexpr Case cases[] = {
      {{15, 1},  "15 On 1" },
      {{7, 0},   "7"       },
      {{0, 7},   "0 On 7"  },
      {{14, 4},  "14 On 4" },
      {{15, 15}, "15 On 15"},
      {{0, 0},   "0"       },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorValueText(c.pair), c.text) << c.pair;
  }
}

TEST_F(ChooseColorTest, EscLeavesWithoutAPair) {
  // The pair is moved before Esc, so an empty result shows that the moves are discarded too.
  HeadlessConsole console{Keys("Up Right Esc")};
  EXPECT_EQ(ChooseColor({7, 0}), std::nullopt);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(ChooseColorTest, NamesThePairUnderTheCrossHair) {
  struct NameCase {
    ColorPair start;
    std::string_view keys;
    std::string_view foreground, background;  // centred in columns 30..49
  };
  // The names fill 20 columns, and an odd blank goes to the right: "White" leaves 15, 7 before and
  // 8 after. Comparing the full width also catches remains of a longer name drawn earlier.
  const NameCase cases[] = {
      {{15, 1},  "",        "    Bright White    ", "      on Blue       "},
      {{7, 0},   "",        "       White        ", "      on Black      "},
      {{7, 0},   "Up Left", "       Yellow       ", "  on Bright White   "},
      {{13, 11}, "",        "   Bright Magenta   ", "   on Bright Cyan   "},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.foreground);
    HeadlessConsole console{Keys(c.keys)};
    EXPECT_THROW(ChooseColor(c.start), KeyScriptEnded);
    EXPECT_EQ(console.Text(30, 36, 20), c.foreground);
    EXPECT_EQ(console.Text(30, 37, 20), c.background);
    EXPECT_EQ(console.AttributeAt(40, 36), 7);
  }
}

class EditColorValueTest : public EditorTest {};

constexpr DirectiveNumber InputColors = 88;

TEST_F(EditColorValueTest, StoresTheChosenPairAsTextAndColourFields) {
  // EditColorValue takes no argument and works on the directive pointed at, so this must come
  // first.
  PointAt(InputColors);
  HeadlessConsole console{Keys("Up Right Enter")};
  EditColorValue();
  EXPECT_EQ(CurrentValue(InputColors).view(), "6 On 1");
  EXPECT_EQ(ValueOf(Secondary, InputColors).view(), "");
  // For a colour directive these two fields hold the foreground and the background, not a range,
  // so the minimum may exceed the maximum, as 6 and 1 do here.
  EXPECT_EQ(catalogue.minValue[InputColors], 6);
  EXPECT_EQ(catalogue.maxValue[InputColors], 1);
}

TEST_F(EditColorValueTest, EscKeepsTheValueAndAnUnsetOneOpensOnLightGreyOnBlack) {
  PointAt(InputColors);
  ComputeColorFields();  // an empty value: the fields are 0 on 0
  {
    // The block ends this console's life before the next one is created. The empty value makes the
    // chooser open on 7 on 0 although the fields say 0 on 0.
    HeadlessConsole console;
    EXPECT_THROW(EditColorValue(), KeyScriptEnded);
    EXPECT_EQ(console.Text(30, 36, 20), "       White        ");
  }
  HeadlessConsole console{Keys("Up Esc")};
  EXPECT_FALSE(EditColorValue());
  EXPECT_EQ(CurrentValue(InputColors).view(), "");
  CurrentValue(InputColors) = "4 On 1";
  ComputeColorFields();
  console.Push(Keys("Right Esc"));
  EXPECT_FALSE(EditColorValue());
  EXPECT_EQ(CurrentValue(InputColors).view(), "4 On 1");
  // Right had moved the background to 2 before Esc; the field still holds 1, so neither text nor
  // fields change on leaving.
  EXPECT_EQ(catalogue.maxValue[InputColors], 1);
}

TEST_F(EditColorValueTest, StartsFromTheColourFieldsOfTheCurrentValue) {
  PointAt(InputColors);
  CurrentValue(InputColors) = "15 On 1";
  // Setting the text does not update the colour fields. This call derives 15 and 1 from "15 On 1",
  // and the chooser starts there, so a bare Enter stores the same pair again.
  ComputeColorFields();
  HeadlessConsole console{Keys("Enter")};
  EditColorValue();
  EXPECT_EQ(CurrentValue(InputColors).view(), "15 On 1");
  EXPECT_EQ(catalogue.minValue[InputColors], 15);
  EXPECT_EQ(catalogue.maxValue[InputColors], 1);
}

TEST_F(EditColorValueTest, ShowsTheChooseColorWindowAndRedrawsTheMainScreenAfterIt) {
  PointAt(InputColors);
  HeadlessConsole console{Keys("Enter")};
  EditColorValue();
  // shown() still holds the picture with the window, while Text() reads the screen as redrawn
  // after it; the checks at column 31, row 14 rely on the two differing.
  const TextMemory& shown = console.shown();
  EXPECT_EQ(shown.At(30, 14).character, ' ');
  EXPECT_EQ(shown.At(31, 14).character, 'C');
  // 95 is 5 * 16 + 15, bright white on magenta for the title; the frame's 94 is yellow on the same
  // background.
  EXPECT_EQ(shown.At(31, 14).attribute, 95);
  EXPECT_EQ(shown.At(29, 14).character, static_cast<uint8_t>(glyph::DoubleTopLeft));
  EXPECT_EQ(shown.At(29, 14).attribute, 94);
  EXPECT_EQ(shown.At(51, 42).character, static_cast<uint8_t>(glyph::Shade));
  EXPECT_EQ(shown.At(35, 40).attribute, 7);  // the sample
  // The window is gone once the main screen is drawn again.
  EXPECT_NE(console.Text(31, 14, 12), "Choose Color");
  EXPECT_NE(console.Text(35, 40, 10), "1234567890");
}

}  // namespace
}  // namespace zel
