// The number, text, percent and character fields, driven by key scripts.
#include "editors/entry_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/headless_console.h"
#include "editors/editor_fixture.h"
#include "screen/undo.h"
#include "support/key_script.h"

namespace zel {
namespace {

// Runs each of the four entry fields on a headless console fed by a key script, then compares the
// text it gives back or stores, the cells it drew and the cursor it left. NumberField writes to
// the current section's value of the directive pointed at, while the other three return their text
// to the caller. A script with no closing key makes the field throw KeyScriptEnded at its next key
// wait, which is how the tests look at a field that is still open. The tables hold one script and
// its expected result per row, and each row gets a console of its own.
constexpr DirectiveNumber DirHistory = 5;   // 256..2048, 4 digits, default "256"
constexpr DirectiveNumber Alias = 2;        // 256..32767, 5 digits
constexpr DirectiveNumber BeepLength = 36;  // 0..54, 2 digits, default "2"
constexpr DirectiveNumber StackSize = 109;  // 8192..16384, 5 digits, default "8192"
constexpr DirectiveNumber HelpPath = 9;
constexpr DirectiveNumber Environment = 6;
constexpr DirectiveNumber CommandSep = 37;
constexpr int FieldColumn = 27;

class NumberFieldTest : public EditorTest {
 protected:
  // Opens the field on directive n with its own bounds and digits.
  static void RunNumberField(DirectiveNumber n) {
    // NumberField is not told the directive, so it depends on PointAt having put the main screen
    // on n; the row PointAt returns is where the field is drawn.
    const int row = PointAt(n);
    NumberField(FieldColumn, row, catalogue.minValue[n], catalogue.maxValue[n],
                catalogue.digits[n]);
  }
};

// A key script and the state it must leave. The value alone does not show whether an entry was
// accepted: "2 5 6 Enter" leaves "256" just as a bare Enter does, but sets both flags.
struct NumberCase {
  DirectiveNumber n;
  std::string_view keys;
  std::string_view value;
  bool modified;
  bool stated;  // a number within the bounds was entered, even the one there was
};

// The previous values are the defaults: DirHistory "256", Alias "1024", BeepLength "2".
// clang-format off
constexpr NumberCase numberCases[] = {
// directive   keys                          value     modified stated
  {DirHistory, "5 0 0 Enter",                "500",    true,  true },
  {DirHistory, "9 9 9 9 Enter",              "256",    false, false},  // above the bound
  {DirHistory, "1 2 7 Enter",                "256",    false, false},  // below the bound
  {DirHistory, "2 5 5 Enter",                "256",    false, false},  // below the bound
  {DirHistory, "2 0 4 8 Enter",              "2048",   true,  true },
  {DirHistory, "2 0 4 9 Enter",              "256",    false, false},
  {DirHistory, "Enter",                      "256",    false, false},
  {DirHistory, "1 0 0 0 0 Enter",            "1000",   true,  true },  // the fifth digit refused
  {DirHistory, "a Space 5 x 1 - 2 Enter",    "512",    true,  true },
  {DirHistory, "Up F1 Del 3 Left 0 0 Enter", "300",    true,  true },
  {DirHistory, "5 0 0 Esc Enter",            "256",    false, false},
  {DirHistory, "5 0 0 Esc 3 0 0 Enter",      "300",    true,  true },
  {DirHistory, "5 0 9 Bksp 0 Enter",         "500",    true,  true },
  {DirHistory, "Bksp Bksp 7 0 0 Enter",      "700",    true,  true },
  {DirHistory, "2 5 6 Enter",                "256",    true,  true },  // the same text again, now stated
  {DirHistory, "0 2 5 6 Enter",              "256",    true,  true },  // the default, spelt with a zero, stated
  {DirHistory, "0 6 4 0 Enter",              "640",    true,  true },
  {DirHistory, "0 0 0 0 Enter",              "256",    false, false},  // 0: below the bound
  {Alias,      "0 0 5 1 2 Enter",            "512",    true,  true },
  {Alias,      "3 2 7 6 7 Enter",            "32767",  true,  true },
  {Alias,      "9 9 9 9 9 Enter",            "1024",   false, false},
  {Alias,      "3 2 7 6 8 Enter",            "1024",   false, false},
  {BeepLength, "Enter",                      "2",      false, false},  // empty, though 0 is allowed
  {BeepLength, "4 Esc Enter",                "2",      false, false},
  {BeepLength, "0 Enter",                    "0",      true,  true },
  {BeepLength, "0 0 Enter",                  "0",      true,  true },
  {BeepLength, "0 7 Enter",                  "7",      true,  true },
  {BeepLength, "9 9 9 Enter",                "2",      false, false},  // 99: above the bound
  {BeepLength, "5 4 Enter",                  "54",     true,  true },
  {BeepLength, "5 5 Enter",                  "2",      false, false},
  {StackSize,  "1 6 3 8 4 Enter",            "16384",  true,  true },
  {StackSize,  "1 6 3 8 5 Enter",            "8192",   false, false},
  {StackSize,  "4 0 9 6 Enter",              "8192",   false, false},
};
// clang-format on

TEST_F(NumberFieldTest, StoresTheTypedTextWithinTheBoundsOnly) {
  // The stored text is the number without leading zeros, so "0 6 4 0" gives "640" and "0 0" gives
  // "0". Keys that are not digits drop out, so "a Space 5 x 1 - 2" gives "512". A fifth digit in a
  // field of four is dropped before the bounds are checked, so "1 0 0 0 0" is taken as 1000.
  for (const NumberCase& c : numberCases) {
    SCOPED_TRACE(c.keys);
    // All rows run inside one test, so the model is made fresh by hand; otherwise the "500" stored
    // by the first row would be the previous value of the second, which expects "256".
    SetUp();
    HeadlessConsole console{Keys(c.keys)};
    RunNumberField(c.n);
    EXPECT_EQ(CurrentValue(c.n).view(), c.value);
    EXPECT_EQ(modified, c.modified);
    EXPECT_EQ(CurrentValue(c.n).stated(), c.stated);
    // Esc empties the field but must not close it: had it done so in "5 0 0 Esc 3 0 0 Enter", four
    // keys would be left here.
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(NumberFieldTest, AnUnchangedValueLeavesModifiedAsItWas) {
  // The table starts each row with the flag false, so it cannot tell a flag left alone from one
  // set to false. Starting from true does.
  modified = true;
  HeadlessConsole console{Keys("Enter")};
  RunNumberField(DirHistory);
  EXPECT_TRUE(modified);
  EXPECT_EQ(CurrentValue(DirHistory).view(), "256");
}

TEST_F(NumberFieldTest, EditsOnlyTheCurrentSection) {
  // The field has to follow currentSection at the time it runs; Primary keeps its default "256"
  // although the same directive is edited.
  currentSection = Secondary;
  HeadlessConsole console{Keys("5 0 0 Enter")};
  RunNumberField(DirHistory);
  EXPECT_EQ(ValueOf(Secondary, DirHistory).view(), "500");
  EXPECT_EQ(ValueOf(Primary, DirHistory).view(), "256");
}

TEST_F(NumberFieldTest, KeepsAnOverlongPreviousTextWhole) {
  // Ten characters in a field of four digits: Enter with nothing typed must leave the old text
  // alone, neither cutting it to the width nor holding it against the bounds.
  CurrentValue(DirHistory) = "1234567890";
  HeadlessConsole console{Keys("Enter")};
  RunNumberField(DirHistory);
  EXPECT_EQ(CurrentValue(DirHistory).view(), "1234567890");
  EXPECT_FALSE(modified);
}

TEST_F(NumberFieldTest, SaysWhatItRefusedAndWhatItTakes) {
  const int row = PointAt(Environment);
  {
    // Five nines fit the field's digits, so it is the upper bound of 32767 that refuses them, and
    // only at Enter.
    HeadlessConsole console{Keys("9 9 9 9 9 Enter")};
    RunNumberField(Environment);
    // The note is taken after the field has closed, so a refusal at Enter has to outlast the field
    // that made it.
    EXPECT_EQ(TakeDescriptionNote(), "99999 refused. Environment: 160 to 32767");
    EXPECT_EQ(CurrentValue(Environment).view(), catalogue.defaultText[Environment].view());
  }
  {
    HeadlessConsole console{Keys("Enter")};  // nothing typed: nothing refused
    RunNumberField(Environment);
    EXPECT_EQ(TakeDescriptionNote(), "");
  }
  // With no Enter in the script the field is still open when the keys run out, so row 50 holds
  // what the user would see after the refused letter.
  HeadlessConsole console{Keys("5 x")};
  EXPECT_THROW(RunNumberField(Environment), KeyScriptEnded);
  EXPECT_NE(console.Row(50).find(" \"x\" refused. Environment: 160 to 32767 "), std::string::npos)
      << console.Row(50);
  // One digit was accepted and the "x" refused, so the cursor stands one cell into the field, not
  // two.
  EXPECT_EQ(console.cursor(), (CursorState{CursorStyle::Insert, FieldColumn + 1, row}));
}

TEST_F(NumberFieldTest, DrawsTheDigitsOverBlueCellsAndErasesTheFieldAfterwards) {
  const int row = PointAt(DirHistory);
  {
    // Two digits of four, with the field left open, show typed and empty cells side by side.
    HeadlessConsole console{Keys("5 0")};
    EXPECT_THROW(RunNumberField(DirHistory), KeyScriptEnded);
    EXPECT_EQ(console.Text(FieldColumn, row, 4), "50  ");
    // An attribute is the foreground plus 16 times the background: 30 is 14 + 16 * 1, yellow on
    // blue, and 16 is the same blue behind an empty cell.
    EXPECT_EQ(console.AttributeAt(FieldColumn, row), 30);
    EXPECT_EQ(console.AttributeAt(FieldColumn + 1, row), 30);
    EXPECT_EQ(console.AttributeAt(FieldColumn + 2, row), 16);
    EXPECT_EQ(console.AttributeAt(FieldColumn + 3, row), 16);
    EXPECT_EQ(console.AttributeAt(FieldColumn + 4, row), 7);  // 4 digits wide
  }
  HeadlessConsole console{Keys("5 0 0 Enter")};
  RunNumberField(DirHistory);
  // Closing clears more than the four digit cells: seven cells from the field's column are blank
  // and have attribute 0.
  EXPECT_EQ(console.Text(FieldColumn, row, 7), "       ");
  for (int column = FieldColumn; column < FieldColumn + 7; ++column) {
    EXPECT_EQ(console.AttributeAt(column, row), 0) << column;
  }
}

class TextFieldTest : public EditorTest {};

struct TextCase {
  int width;
  std::string_view keys;
  std::string_view text;
};

// clang-format off
constexpr TextCase textCases[] = {
// width  keys                                    text
  {22,    "Enter",                                ""},
  {22,    "c : \\ 4 d o s Enter",                 "c:\\4dos"},
  {22,    "a Space b ; c Enter",                  "abc"},
  {22,    "A b C Enter",                          "AbC"},
  {22,    "x*23 Enter",                           "xxxxxxxxxxxxxxxxxxxxxx"},
  {22,    "x*22 Bksp y Enter",                    "xxxxxxxxxxxxxxxxxxxxxy"},
  {22,    "a b Esc c Enter",                      "c"},
  {22,    "Bksp a b Bksp Enter",                  "a"},
  {22,    "Up F1 Del Alt-X a Enter",              "a"},
  {22,    "Tab Ctrl-A Ctrl-Enter a Enter",        "a"},
  {22,    "\xC3\xA9 Alt-255 Enter",               "\x82\xFF"},
  {10,    "c t r l - x Enter",                    "ctrl-x"},
  {10,    "a b c d e f g h i j k l Enter",        "abcdefghij"},
  {10,    "C t r l - R , C t r l Enter",          "Ctrl-R,Ctr"},
  {10,    "Esc Enter",                            ""},
};
// clang-format on

TEST_F(TextFieldTest, TakesPrintableCharactersUpToTheWidth) {
  // TextField is handed no earlier text and gives its result as the return value, so the rows need
  // no fresh model between them, unlike the number table.
  for (const TextCase& c : textCases) {
    SCOPED_TRACE(c.keys);
    HeadlessConsole console{Keys(c.keys)};
    // Blanks, ";" and control or extended keys drop out, so "a Space b ; c" gives "abc". A
    // character past the width is dropped too, but Bksp makes room again: 22 times "x", Bksp and
    // "y" give 21 "x" and a "y". The two UTF-8 bytes C3 A9 are one key and come back as the single
    // byte 82.
    EXPECT_EQ(TextField(FieldColumn, 10, c.width), c.text);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(TextFieldTest, OpensEmptyAsBlueCellsOfItsWidth) {
  for (int width : {22, 10}) {
    SCOPED_TRACE(width);
    // Without keys the field throws at its first key wait, which leaves it as it looks on opening.
    HeadlessConsole console;
    // Old text lies under the field, so a field that opened without clearing its cells would show
    // it.
    WriteAt(FieldColumn, 10, "previous value text", 7);
    EXPECT_THROW(TextField(FieldColumn, 10, width), KeyScriptEnded);
    EXPECT_EQ(console.Text(FieldColumn, 10, width), std::string(width, ' '));
    for (int column = FieldColumn; column < FieldColumn + width; ++column) {
      EXPECT_EQ(console.AttributeAt(column, 10), 16) << column;
    }
    // The first cell past the field must be untouched. At width 10 it still belongs to the old
    // text, which is 19 characters long.
    EXPECT_EQ(console.AttributeAt(FieldColumn + width, 10), 7);
  }
}

TEST_F(TextFieldTest, ShowsTheTypedTextInYellowOnBlue) {
  // Four letters and one Bksp leave three, so column 42 is the last typed cell and column 43 has
  // to go back from yellow text to an empty blue cell.
  HeadlessConsole console{Keys("a b c d Bksp")};
  EXPECT_THROW(TextField(40, 30, 10), KeyScriptEnded);
  EXPECT_EQ(console.Text(40, 30, 10), "abc       ");
  EXPECT_EQ(console.AttributeAt(42, 30), 30);
  EXPECT_EQ(console.AttributeAt(43, 30), 16);
}

// Carries no width, since the rows all run in a field of 10 cells that holds up to 30 characters.
struct ScrollCase {
  std::string_view keys;
  std::string_view text;
};

// A field of 10 cells that takes up to 30 characters; "a".."z" then digits are typed.
// clang-format off
constexpr ScrollCase scrollCases[] = {
// keys                                             text
  {"a b c d e f g h i j k l m n o Enter",           "abcdefghijklmno"},
  {"a b c Home x Enter",                            "xabc"},
  {"a b c Home Right Del Enter",                    "ac"},
  {"a b c Left Left Bksp Enter",                    "bc"},
  {"a b c Left Left x End y Enter",                 "axbcy"},
  {"a b c Home Bksp Right Right Right Right Del z Enter", "abcz"},
  {"a b c Home Ins x y End z Enter",                "xycz"},
  {"a b c Home Ins x Ins y Enter",                  "xybc"},
  {"x*35 Enter",                                    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
  {"x*30 Home Ins y Enter",                         "yxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
  {"x*30 Home y Enter",                             "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
  {"a b Esc c Left d Enter",                        "dc"},
};
// clang-format on

TEST_F(TextFieldTest, ScrollsAndEditsAtTheInsertionPointUpToItsLength) {
  for (const ScrollCase& c : scrollCases) {
    SCOPED_TRACE(c.keys);
    HeadlessConsole console{Keys(c.keys)};
    // In "a b c Left Left x End y" the insertion point goes back from 3 to 1, "x" makes "axbc" and
    // "y" lands at the end. Ins switches between inserting and overstriking, so "Ins x Ins y" at
    // the start of "abc" replaces "a" and then inserts, giving "xybc". With 30 characters present
    // an insertion is refused, but overstriking still works because the length does not grow.
    EXPECT_EQ(TextField(FieldColumn, 10, 10, 30), c.text);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// The field's ten cells, and the cells beside them, which show where characters are hidden,
// as the last key wait showed them.
struct Shown {
  std::string before, cells, after;
};
// Reads shown() rather than the present screen, because the cells beside the field are put back
// when it closes. It is fixed to row 10 and ten cells at FieldColumn, so a field opened elsewhere
// cannot be read with it.
Shown ShownField(const HeadlessConsole& console) {
  const auto text = [&](int column, int length) {
    std::string t;
    for (int i = 0; i < length; ++i) {
      t += static_cast<char>(console.shown().At(column + i, 10).character);
    }
    return t;
  };
  return {text(FieldColumn - 1, 1), text(FieldColumn, 10), text(FieldColumn + 10, 1)};
}

TEST_F(TextFieldTest, ShowsTheInsertionPointsPartWithMarkersWhereTextIsHidden) {
  // A marker means that text is hidden on that side; with nothing hidden there the cell beside the
  // field stays blank.
  const std::string left(1, glyph::PointerLeft), right(1, glyph::PointerRight);
  const std::string alphabet = "a b c d e f g h i j k l m n o";  // 15 characters
  {
    HeadlessConsole console{Keys(alphabet)};
    EXPECT_THROW(TextField(FieldColumn, 10, 10, 30), KeyScriptEnded);
    const Shown shown = ShownField(console);
    // The insertion point after 15 characters needs a cell of its own, so the ten cells show
    // offsets 6 to 15: nine letters from "g" on and one blank.
    EXPECT_EQ(shown.cells, "ghijklmno ");  // the point after the last character
    EXPECT_EQ(shown.before, left);
    EXPECT_EQ(shown.after, " ");
    EXPECT_EQ(console.cursor(), (CursorState{CursorStyle::Insert, FieldColumn + 9, 10}));
  }
  {
    HeadlessConsole console{Keys(alphabet + " Home")};
    EXPECT_THROW(TextField(FieldColumn, 10, 10, 30), KeyScriptEnded);
    const Shown shown = ShownField(console);
    EXPECT_EQ(shown.cells, "abcdefghij");
    EXPECT_EQ(shown.before, " ");
    // From offset 0 the cells reach "j", so "k" to "o" are hidden on the right and none on the
    // left.
    EXPECT_EQ(shown.after, right);
    EXPECT_EQ(console.cursor(), (CursorState{CursorStyle::Insert, FieldColumn, 10}));
  }
  {
    // Deleting at the end brings the hidden front back rather than showing empty cells.
    HeadlessConsole console{Keys(alphabet + " Bksp*4")};
    EXPECT_THROW(TextField(FieldColumn, 10, 10, 30), KeyScriptEnded);
    // Eleven letters remain with the point at 11, so the cells show offsets 2 to 11. Had the view
    // stayed at offset 6, it would show only "ghijk" and five blanks.
    EXPECT_EQ(ShownField(console).cells, "cdefghijk ");
  }
  {
    HeadlessConsole console{Keys(alphabet + " Home Right*12 Ins")};
    EXPECT_THROW(TextField(FieldColumn, 10, 10, 30), KeyScriptEnded);
    const Shown shown = ShownField(console);
    // The point is at offset 12, on "m". The view moves only far enough to bring it into the last
    // cell, so offsets 3 to 12 show and text is hidden on both sides.
    EXPECT_EQ(shown.cells, "defghijklm");
    EXPECT_EQ(shown.before, left);
    EXPECT_EQ(shown.after, right);
    // Ins changes the cursor's shape but not its place or the part shown.
    EXPECT_EQ(console.cursor(), (CursorState{CursorStyle::Overstrike, FieldColumn + 9, 10}));
  }
}

TEST_F(TextFieldTest, PutsBackTheCellsBesideItAndHidesTheCursorAtEnter) {
  // Typing 15 characters hides text on the left and Home hides it on the right, so both
  // neighbouring cells carry a marker at some time before Enter.
  HeadlessConsole console{Keys("x*15 Home Enter")};
  // The neighbours get attributes unlike each other and unlike the field's, so putting back the
  // character without its colours would fail.
  WriteAt(FieldColumn - 1, 10, "=", 13);
  WriteAt(FieldColumn + 10, 10, "|", 9);
  EXPECT_EQ(TextField(FieldColumn, 10, 10, 30), std::string(15, 'x'));
  EXPECT_EQ(console.Text(FieldColumn - 1, 10, 1), "=");
  EXPECT_EQ(console.AttributeAt(FieldColumn - 1, 10), 13);
  EXPECT_EQ(console.Text(FieldColumn + 10, 10, 1), "|");
  EXPECT_EQ(console.AttributeAt(FieldColumn + 10, 10), 9);
  EXPECT_EQ(console.cursor().style, CursorStyle::Hidden);
}

TEST_F(TextFieldTest, ANamedFieldSaysWhatItRefusesUntilTheNextKey) {
  const int row = PointAt(HelpPath);
  const std::string description(DirectiveDescription(HelpPath));
  struct Refusal {
    std::string_view keys;
    std::string_view note;
  };
  // The last script fills all 12 characters allowed, and the thirteenth is refused for the length,
  // not for being a wrong character.
  const Refusal refusals[] = {
      {"a ;",     "\";\" refused: HelpPath takes no blank, \";\" or Ctrl key"},
      {"a Space", "Blank refused: HelpPath takes no blank, \";\" or Ctrl key"},
      {"Tab",     "Tab refused: HelpPath takes no blank, \";\" or Ctrl key"  },
      {"x*12 y",  "HelpPath: at most 12 characters"                          },
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.keys);
    HeadlessConsole console{Keys(r.keys)};
    // The name as last argument is what gives the field something to call itself in its notes; the
    // calls above pass none.
    EXPECT_THROW(TextField(FieldColumn, row, 10, 12, "HelpPath"), KeyScriptEnded);
    // The blanks around the note make sure that it stands alone in the row, with no remains of a
    // longer text next to it.
    EXPECT_NE(console.Row(50).find(" " + std::string(r.note) + " "), std::string::npos)
        << console.Row(50);
    EXPECT_EQ(console.AttributeAt(40, 50), 27);
  }
  // The accepted "b" must clear the refusal of ";" and bring back the directive's own description.
  HeadlessConsole console{Keys("a ; b")};
  EXPECT_THROW(TextField(FieldColumn, row, 10, 12, "HelpPath"), KeyScriptEnded);
  EXPECT_NE(console.Row(50).find(" " + description + " "), std::string::npos) << console.Row(50);
  EXPECT_EQ(console.Row(50).find("refused"), std::string::npos);
}

class PercentFieldTest : public EditorTest {};

// The start is text as it might stand in a file, so it may be empty, not a number or out of range.
struct PercentCase {
  std::string_view start;
  std::string_view keys;  // Enter follows
  std::string_view result;
};

// clang-format off
constexpr PercentCase percentCases[] = {
// start   keys                             result
  {"25",   "Down",                          "20"},
  {"20",   "Down",                          "10"},
  {"10",   "Down",                          "0"},
  {"0",    "Down",                          "-1"},
  {"-1",   "Down",                          "-1"},
  {"25",   "Down Down Down Down Down",      "-1"},
  {"-1",   "Up",                            "0"},
  {"0",    "Up",                            "10"},
  {"10",   "Up",                            "20"},
  {"15",   "Up",                            "20"},
  {"95",   "Up",                            "100"},
  {"100",  "Up",                            "100"},
  {"-1",   "Up*12",                         "100"},
  {"100",  "Down",                          "90"},
  {"1",    "Down",                          "0"},
  {"15",   "Down",                          "10"},
  {"15",   "Right",                         "16"},
  {"15",   "Left",                          "14"},
  {"100",  "Right",                         "100"},
  {"-1",   "Left",                          "-1"},
  {"0",    "Left Left",                     "-1"},
  {"99",   "Right Right Right",             "100"},
  {"15",   "Esc a Space F1 Home",           "15"},
  {"15",   "",                              "15"},
  {"",     "Right",                         "1"},
  {"abc",  "Up",                            "10"},
  {"150",  "",                              "100"},  // out of range from the file
  {"150",  "Down",                          "100"},
  {"-7",   "Up",                            "-1"},
  {"99999","Left",                          "100"},
};
// clang-format on

TEST_F(PercentFieldTest, StepsByTensWithTheVerticalArrowsAndByOnesWithTheOthers) {
  for (const PercentCase& c : percentCases) {
    SCOPED_TRACE(testing::Message() << "'" << c.start << "' " << c.keys);
    // A row without keys becomes a bare Enter, which shows what the field makes of the start value
    // alone.
    HeadlessConsole console{Keys(std::string(c.keys) + " Enter")};
    // Up and Down go to the next multiple of ten, so 15 gives 20 or 10, and -1 is one more step
    // below 0. From -1 to 100 takes eleven steps, and the twelfth Up changes nothing. Empty text
    // and "abc" count as 0. A start out of range is not brought to the bound before the step:
    // "150" with Down gives 100, whereas "100" with Down gives 90.
    EXPECT_EQ(PercentField(c.start, FieldColumn, 16), c.result);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(PercentFieldTest, ShowsTheValueInFourYellowOnRedCells) {
  HeadlessConsole console{Keys("Down")};
  EXPECT_THROW(PercentField("100", FieldColumn, 16), KeyScriptEnded);
  // "90" is shorter than the "100" shown before it, so the field has to fill its four cells or the
  // last "0" would stay.
  EXPECT_EQ(console.Text(FieldColumn, 16, 4), "90  ");
  for (int column = FieldColumn; column < FieldColumn + 4; ++column) {
    // 78 is 14 + 16 * 4, yellow on red; empty cells have it as well as digits.
    EXPECT_EQ(console.AttributeAt(column, 16), 78) << column;
  }
  EXPECT_EQ(console.AttributeAt(FieldColumn + 4, 16), 7);
}

class CharacterFieldTest : public EditorTest {};

// No Enter follows the key, because the first accepted key closes the field and Enter is itself a
// possible value.
struct CharacterCase {
  std::string_view key;
  std::string_view result;
};

// clang-format off
constexpr CharacterCase characterCases[] = {
// key          result
  {"x",         "X"},
  {"z",         "Z"},
  {"Q",         "Q"},
  {"^",         "^"},
  {"&",         "&"},
  {"1",         "1"},
  {"Ctrl-A",    "Ctrl-A"},
  {"Ctrl-X",    "Ctrl-X"},
  {"Ctrl-Z",    "Ctrl-Z"},
  {"Enter",     "Ctrl-M"},
  {"Bksp",      "Ctrl-H"},
  {"Ctrl-Enter","Ctrl-J"},
  {"Esc",       "\x1b"},
  {"{43,28}",   "\x1c"},
  {"{12,31}",   "\x1f"},
  {"Ctrl-Bksp", "\x7f"},
  {"\xC3\xA9",  "\x82"},
  {"Alt-255",   "255"},     // the shell refuses the name
};
// clang-format on

TEST_F(CharacterFieldTest, TurnsOneKeyPressIntoTheValueText) {
  for (const CharacterCase& c : characterCases) {
    SCOPED_TRACE(c.key);
    HeadlessConsole console{Keys(c.key)};
    // Letters come back in upper case. Codes 1 to 26 are spelt with their letter, so Enter, code
    // 13, is "Ctrl-M" and Bksp, code 8, is "Ctrl-H". Esc and the other codes outside that range
    // stay one raw byte, except 255, which becomes its digits. A field that wanted a second key
    // would throw here.
    EXPECT_EQ(CharacterField(FieldColumn, 12), c.result);
  }
}

TEST_F(CharacterFieldTest, IgnoresExtendedKeysAndTheSyntaxCharacters) {
  // Tab has to be refused by itself, as it is a control code that would otherwise be spelt like
  // the others. Only the final "q" is accepted, so the result also shows that none of the keys
  // before it closed the field.
  HeadlessConsole console{Keys("; > < Space , = Tab Up F1 Alt-X Del q")};
  EXPECT_EQ(CharacterField(FieldColumn, 12), "Q");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(CharacterFieldTest, NamesARefusedCharacterAndShowsABlockCursor) {
  const int row = PointAt(CommandSep);
  HeadlessConsole console{Keys("=")};
  EXPECT_THROW(CharacterField(FieldColumn, row), KeyScriptEnded);
  EXPECT_NE(
      console.Row(50).find("\"=\" refused: CommandSep takes any key but Blank, Tab , ; < > ="),
      std::string::npos)
      << console.Row(50);
  // The refused key leaves the field waiting, with the cursor on the first cell of the field.
  EXPECT_EQ(console.cursor(), (CursorState{CursorStyle::Overstrike, FieldColumn, row}));
}

TEST_F(CharacterFieldTest, PromptsAndErasesThePromptAfterTheKey) {
  {
    // A refused key keeps the field open, so the prompt can be read after the throw and is seen to
    // survive a refusal.
    HeadlessConsole console{Keys(";")};
    EXPECT_THROW(CharacterField(FieldColumn, 12), KeyScriptEnded);
    EXPECT_EQ(console.Text(FieldColumn, 12, 13), "< press key >");
    EXPECT_EQ(console.AttributeAt(FieldColumn, 12), 15);
    EXPECT_EQ(console.AttributeAt(FieldColumn + 12, 12), 15);
  }
  HeadlessConsole console{Keys("a")};
  CharacterField(FieldColumn, 12);
  EXPECT_EQ(console.cursor().style, CursorStyle::Hidden);
  // The prompt is 13 characters long, so the cells up to FieldColumn + 12 must be blank again,
  // with attribute 0.
  EXPECT_EQ(console.Text(FieldColumn, 12, 13), std::string(13, ' '));
  EXPECT_EQ(console.AttributeAt(FieldColumn, 12), 0);
  EXPECT_EQ(console.AttributeAt(FieldColumn + 12, 12), 0);
}

}  // namespace
}  // namespace zel
