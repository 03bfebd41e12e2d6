// The main screen as start-up leaves it, the name column, group changes, the description
// line and the colours of the value column.
#include "screen/main_screen.h"

#include <string>

#include "screen/sections.h"
#include "shell_fixture.h"

namespace zel {
namespace {

// The Initialization group right after start-up on an empty file, as the first key wait
// shows it: cursor on row 1, every value its default.
// clang-format off
constexpr std::string_view group1Text[50] = {
    "╔══════════════════════════════════════════════════════════════════════════════╗",
    "║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒╔ Initialization Directives════════════════════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ [Directive]          [Value]       [Range]       ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ 4StartPath         = c:\\4dos                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ Alias              = 1024          (256 - 32767) ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ AutoExecPath       = c:\\                         ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ AutoExecParms      =                             ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ DirHistory         = 256           (256 - 2048)  ║▒▒╔ Group ═══════════╗▒▒║",
    "║▒▒║ Environment        = 512           (160 - 32767) ║▒▒║                  ║▒▒║",
    "║▒▒║ EnvFree            = 128           (128 - 32767) ║▒▒║  Initialization  ║▒▒║",
    "║▒▒║ HelpOptions        =                             ║▒▒║   Config. 1/2    ║▒▒║",
    "║▒▒║ HelpPath           =                             ║▒▒║   Config. 2/2    ║▒▒║",
    "║▒▒║ History            = 1024          (256 - 8192)  ║▒▒║      Color       ║▒▒║",
    "║▒▒║ INIQuery           = No            (Yes/No)      ║▒▒║     Advanced     ║▒▒║",
    "║▒▒║ InstallPath        =                             ║▒▒║                  ║▒▒║",
    "║▒▒║ LocalAliases       = Yes           (Yes/No)      ║▒▒╚══════════════════╝▒▒║",
    "║▒▒║ LocalDirHistory    = Yes           (Yes/No)      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ LocalHistory       = Yes           (Yes/No)      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ PauseOnError       = Yes           (Yes/No)      ║▒▒╔ Pri/Sec ═════════╗▒▒║",
    "║▒▒║ REXXPath           =                             ║▒▒║                  ║▒▒║",
    "║▒▒║ Swapping           = EMS, XMS, c:\\, None         ║▒▒║     Primary      ║▒▒║",
    "║▒▒║ TreePath           =                             ║▒▒║    Secondary     ║▒▒║",
    "║▒▒║ UMBALias           = No            (Yes/No/1..8) ║▒▒║                  ║▒▒║",
    "║▒▒║ UMBDirhistory      = No            (Yes/No/1..8) ║▒▒╚══════════════════╝▒▒║",
    "║▒▒║ UMBEnvironment     = No            (Yes/No/1..8) ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ UMBHistory         = No            (Yes/No/1..8) ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ UMBLoad            = No            (Yes/No/1..8) ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ Function           = 1024          (256 - 32767) ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ HistLogOn          = No            (Yes/No)      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ LocalFunctions     = Yes           (Yes/No)      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ LogOn              = No            (Yes/No)      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║ UMBFunction        = No            (Yes/No/1..8) ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║                                                  ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║                                                  ║▒▒╔ About ═══════════╗▒▒║",
    "║▒▒║                                                  ║▒▒║                  ║▒▒║",
    "║▒▒║                                                  ║▒▒║     ZEL 0.93     ║▒▒║",
    "║▒▒║ ──────────────────────────────────────────────── ║▒▒║                  ║▒▒║",
    "║▒▒║        ◄ ► - Change Group        F1 - Help       ║▒▒║  ZEL developers  ║▒▒║",
    "║▒▒║        ▲ ▼ - Up/Down          Alt-S - Save       ║▒▒║                  ║▒▒║",
    "║▒▒║  PgUp/PgDn - Up/Down 3        Alt-X - Quit       ║▒▒╚══════════════════╝▒▒║",
    "║▒▒║   Home/End - Top/Bottom         F10 - Redraw     ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║      Enter - Change Value  Del, Esc - Reset Item ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║         F5 - Key Mapping      Alt-Z - Reset All  ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║         F6 - Color Dir           F9 - Pri/Sec    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒║                               Alt-U - Undo       ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒╚══════════════════════════════════════════════════╝▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║",
    "╚═══════════════          Path for 4START and 4EXIT           ═════════════════╝",
};
// The colours of the same 50 rows of 80 cells, one letter per cell, to be changed in step with the
// text picture. A value's colour runs two cells past its text: the 7 characters of the first path
// have nine '7' letters, and an empty value still has two.
constexpr std::string_view group1Attributes[50] = {
    "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
    "YmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmY",
    "YmmcTTTTTTTTTTTTTTTTTTTTTTTTTTcccccccccccccccccccccccccmmmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmchhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "YmmcYYYYYYYYYYYYYYYYYYYYDD777777777DDDDDDDDDDDDDDDDDDDc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD777777DDDDDDDD8888888888888Dc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD77777DDDDDDDDDDDDDDDDDDDDDDDc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc55555555555555555555DD77DDDDDDDDDDDDDDDDDDDDDDDDDDc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc55555555555555555555DD77777DDDDDDDDD888888888888DDc5mgWWWWWWWggggggggggggmmY",
    "Ymmc55555555555555555555DD77777DDDDDDDDD8888888888888Dc5mg000000000000000000g5mY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD77777DDDDDDDDD8888888888888Dc5mgMMMMMMMMMMMMMMMMMMg5mY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD77DDDDDDDDDDDDDDDDDDDDDDDDDDc5mgRRRRRRRRRRRRRRRRRRg5mY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD77DDDDDDDDDDDDDDDDDDDDDDDDDDc5mgCCCCCCCCCCCCCCCCCCg5mY",
    "Ymmc55555555555555555555DD777777DDDDDDDD888888888888DDc5mgGGGGGGGGGGGGGGGGGGg5mY",
    "Ymmc55555555555555555555DD7777DDDDDDDDDD88888888DDDDDDc5mgBBBBBBBBBBBBBBBBBBg5mY",
    "Ymmc55555555555555555555DD77DDDDDDDDDDDDDDDDDDDDDDDDDDc5mg000000000000000000g5mY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD77777DDDDDDDDD88888888DDDDDDc5mgggggggggggggggggggg5mY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD77777DDDDDDDDD88888888DDDDDDc5mm55555555555555555555mY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD77777DDDDDDDDD88888888DDDDDDc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc55555555555555555555DD77777DDDDDDDDD88888888DDDDDDc5mpWWWWWWWWWppppppppppmmY",
    "Ymmc55555555555555555555DD77DDDDDDDDDDDDDDDDDDDDDDDDDDc5mp000000000000000000p5mY",
    "Ymmc55555555555555555555DD777777777777777777777DDDDDDDc5mpbbbbbbbbbbbbbbbbbbp5mY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD77DDDDDDDDDDDDDDDDDDDDDDDDDDc5mp777777777777777777p5mY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD7777DDDDDDDDDD8888888888888Dc5mp000000000000000000p5mY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD7777DDDDDDDDDD8888888888888Dc5mpppppppppppppppppppp5mY",
    "Ymmc55555555555555555555DD7777DDDDDDDDDD8888888888888Dc5mm55555555555555555555mY",
    "Ymmc55555555555555555555DD7777DDDDDDDDDD8888888888888Dc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc55555555555555555555DD7777DDDDDDDDDD8888888888888Dc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD777777DDDDDDDD8888888888888Dc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD7777DDDDDDDDDD88888888DDDDDDc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "YmmcDDDDDDDDDDDDDDDDDDDDDD77777DDDDDDDDD88888888DDDDDDc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc55555555555555555555DD7777DDDDDDDDDD88888888DDDDDDc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc55555555555555555555DD7777DDDDDDDDDD8888888888888Dc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc77777777777777777777777777777777777777777777777777c5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc77777777777777777777777777777777777777777777777777c5mgWWWWWWWggggggggggggmmY",
    "Ymmc77777777777777777777777777777777777777777777777777c5mg000000000000000000g5mY",
    "Ymmc77777777777777777777777777777777777777777777777777c5mg777777777777777777g5mY",
    "Ymmc07777777777777777777777777777777777777777777777770c5mg000000000000000000g5mY",
    "Ymmc07777777777777777777777777777777777777777770000000c5mg777777777777777777g5mY",
    "Ymmc07777777777777777777777777777777777777777770000000c5mg000000000000000000g5mY",
    "Ymmc07777777777777777777777777777777777777777777777770c5mgggggggggggggggggggg5mY",
    "Ymmc07777777777777777777777777777777777777777777777770c5mm55555555555555555555mY",
    "Ymmc07777777777777777777777777777777777777777777777770c5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc07777777777777777777777777777777777777777777777770c5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc07777777777777777777777777777777777777777777777770c5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmc07777777777777777777777777777777777777777777777770c5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmcccccccccccccccccccccccccccccccccccccccccccccccccccc5mmmmmmmmmmmmmmmmmmmmmmmY",
    "Ymmm5555555555555555555555555555555555555555555555555555mmmmmmmmmmmmmmmmmmmmmmmY",
    "YmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmY",
    "YYYYYYYYYYYYYYYYLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLYYYYYYYYYYYYYYYYYY",
};
// clang-format on

// One letter per attribute in the pictures above.
TextAttribute AttributeOfLetter(char letter) {
  // An attribute is the background times 16 plus the foreground: yellow (14) on magenta (5) is 5 *
  // 16 + 14 = 94, and magenta (5) on cyan (3) is 3 * 16 + 5 = 53.
  switch (letter) {
    // clang-format off
    case 'm': return 53;   // background shade, magenta on cyan
    case 'Y': return 94;   // outer frame, highlighted row: yellow on magenta
    case '5': return 5;    // window shadows, dark band: magenta on black
    case 'c': return 67;   // Configuration frame, cyan on red
    case 'T': return 79;   // Configuration and group title, white on red
    case '0': return 0;    // window interiors
    case 'g': return 82;   // Group and About frames, green on magenta
    case 'p': return 83;   // Pri/Sec frame, cyan on magenta
    case 'W': return 95;   // small window titles, white on magenta
    case 'h': return 103;  // list header, light grey on brown
    case '7': return 7;    // light grey on black
    case '8': return 8;    // range labels, dark grey
    case 'D': return 13;   // group 1 colour, light magenta
    case 'M': return 93;   // current group tab
    case 'R': return 12;   case 'C': return 11;   case 'G': return 10;   case 'B': return 9;
    case 'b': return 25;   // current section, light blue on blue
    case 'L': return 27;   // description line, light cyan on blue
    // clang-format on
    default:
      // ADD_FAILURE records the failure and goes on, which a function returning a value needs: the
      // ASSERT macros return without one and compile only in void functions.
      ADD_FAILURE() << "no attribute for letter " << letter;
      return 0;
  }
}

// Compares each cell with the two pictures. Screen positions count from 1 and the arrays from 0,
// hence the - 1 in every index. A wrong cell is reported and the comparison goes on, while a
// picture row of the wrong length ends it.
void ExpectGroupOneScreen(const TextMemory& cells) {
  for (int row = 1; row <= ScreenRows; ++row) {
    // The frame and shade characters take several bytes each in UTF-8, so the row is first turned
    // into one byte per cell. The length checks below then guard the indexing by column.
    const std::string text = Cp437(group1Text[row - 1]);
    ASSERT_EQ(text.size(), 80u) << "picture row " << row;
    ASSERT_EQ(group1Attributes[row - 1].size(), 80u) << "attribute row " << row;
    for (int column = 1; column <= ScreenColumns; ++column) {
      const Cell& cell = cells.At(column, row);
      // Codes from 128 up, such as 0xCD of the frame, are negative where char is signed and would
      // not equal the cell's code without the cast.
      EXPECT_EQ(cell.character, static_cast<uint8_t>(text[column - 1]))
          << "character at " << Where(column, row);
      EXPECT_EQ(+cell.attribute, +AttributeOfLetter(group1Attributes[row - 1][column - 1]))
          << "attribute at " << Where(column, row);
    }
  }
}

using MainScreen = ShellTest;

TEST_F(MainScreen, ShowsTheInitializationGroupCellByCellAfterStartUp) {
  StartOn();
  // With no keys the run ends at the first key wait, so the cells compared are those the start-up
  // and the first drawing put there.
  Run("");
  ExpectGroupOneScreen(console_.shown());
}

TEST_F(MainScreen, F10RedrawsEveryRegionIncludingTheShadows) {
  StartOn();
  for (int row = 1; row <= ScreenRows; ++row) {
    // Every cell gets an X in white on red (0x4F = 79), so a region that F10 left out would still
    // show it.
    WriteAt(1, row, std::string(80, 'X'), 0x4F);
  }
  Run("F10");
  ExpectGroupOneScreen(console_.shown());
}

// The colours of one group's name column: `bright` and `dark` take turns every three rows, and
// `highlight` is the cursor row, whichever band it is in.
struct BandCase {
  int group;
  TextAttribute bright, dark, highlight;
};
// In each row `dark` is `bright` - 8, and the highlight is yellow on the dark colour: for group 2,
// 12 - 8 = 4 and 4 * 16 + 14 = 78.
constexpr BandCase bandCases[] = {
    {1, 13, 5, 94},
    {2, 12, 4, 78},
    {3, 11, 3, 62},
    {4, 10, 2, 46},
    {5, 9,  1, 30},
};

TEST_F(MainScreen, NameColumnShowsBandsOfThreeAndTheHighlightInEveryGroup) {
  StartOn();
  // The cases share one session and each goes one group to the right of the last, so they must
  // stay in the order of the groups, from 1 without a gap.
  for (const BandCase& c : bandCases) {
    SCOPED_TRACE("group " + std::to_string(c.group));
    // Into the group, cursor to row 5 (remembered rows start at 1).
    Run((c.group == 1 ? std::string() : "Right ") + "Down*4");
    // A wrong group would make all the colours and names below fail, so the test stops here.
    ASSERT_EQ(currentGroup, c.group);
    for (int r = 1; r <= groupCount; ++r) {
      // Integer division numbers the bands from 0: rows 1 to 3 give 0 (bright), 4 to 6 give 1
      // (dark), 7 to 9 give 2 and so bright again. Row 5 would be dark, but the highlight goes
      // before the band.
      const TextAttribute expected = r == 5 ? c.highlight : ((r - 1) / 3 % 2 ? c.dark : c.bright);
      for (int column = 5; column <= 24; ++column) {
        ASSERT_EQ(+console_.shown().At(column, r + 4).attribute, +expected)
            << "row " << r << " column " << column;
      }
      std::string name = " " + std::string(DirectiveName(groupBase + r));
      // Pads a short name with blanks to the 20 cells of the column and would cut a longer one, so
      // the blanks behind the name are compared too.
      name.resize(20, ' ');
      EXPECT_EQ(console_.Text(5, r + 4, 20), name);
    }
  }
}

// Row r of a group is on screen row r + 4. The 29 rows of the first group visited end on row 33
// and the 22 of the next on row 26, so rows 27 to 33 held names and values that the change must
// wipe.
TEST_F(MainScreen, ShorterGroupAfterALongerOneLeavesNoRowsBehind) {
  StartOn();
  Run("Right");  // Config. 1/2, 29 rows
  ASSERT_EQ(groupCount, 29);
  EXPECT_EQ(console_.Text(5, 33, 20), " LineInput          ");
  Run("Right");  // Config. 2/2, 22 rows
  ASSERT_EQ(groupCount, 22);
  EXPECT_EQ(console_.Text(6, 3, 25), " Config. Directives 2/2  ");
  EXPECT_EQ(console_.Text(5, 26, 20), " UnixPaths          ");
  // The whole inside of the frame is checked, columns 5 to 54, down to the row above the separator
  // line; the blanks must be light grey on black as well, not left in the old group's colours.
  for (int row = 27; row <= 37; ++row) {
    EXPECT_EQ(console_.Text(5, row, 50), std::string(50, ' ')) << "row " << row;
    for (int column = 5; column <= 54; ++column) {
      ASSERT_EQ(+console_.AttributeAt(column, row), 7) << Where(column, row);
    }
  }
  EXPECT_EQ(console_.Text(59, 13, 18), "   Config. 2/2    ");
  // The group tabs are on rows 11 to 15. The new group's tab must have its highlight, 3 * 16 + 11
  // = 59, and the tab just left must be back to plain light red, 12.
  EXPECT_EQ(+console_.AttributeAt(59, 13), 59);
  EXPECT_EQ(+console_.AttributeAt(59, 12), 12);
}

// The rows of the newer shell's directives follow the rows before them on their pages, each
// with its default in grey and its range label.
TEST_F(MainScreen, ShowsTheNewerDirectivesAfterTheRowsOfTheirPage) {
  // `row` counts within the group, so the screen row is `row` + 4. The text is the full 50 columns
  // inside the frame, which also pins the place of the "=" and of the range label.
  struct Row {
    int group, row;
    std::string_view text;  // from column 5: name, "=", value, range label
  };
  // clang-format off
  constexpr Row rows[] = {
    {3, 14, " Win95SFNSearch     = Yes           (Yes/No)      "},
    {3, 15, " CompleteHidden     = No            (Yes/No)      "},
    {3, 17, " HistDups           = Off           (Off/Fst/Last)"},
    {3, 18, " ListRowStart       = 1             (0 - 65535)   "},
    {3, 20, " Mouse              = Auto          (Yes/No/Auto) "},
    {3, 22, " UnixPaths          = No            (Yes/No)      "},
    {5, 16, " Win95LFN           = Yes           (Yes/No)      "},
    {5, 17, " ChangeTitle        = Yes           (Yes/No)      "},
    {5, 21, " MaxLoadAddress     =               (256 - 768)   "},
    {5, 23, " ReserveTPA         = Yes           (Yes/No)      "},
  };
  // clang-format on
  StartOn();
  // Each pass starts from group 1, so the rows may stand in any order and a group may come up
  // again.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "group " << r.group << " row " << r.row);
    Run("Right*" + std::to_string(r.group - 1));
    EXPECT_EQ(console_.Text(5, r.row + 4, 50), r.text);
    EXPECT_EQ(+console_.AttributeAt(27, r.row + 4), 7);  // the default, grey
    // Four steps are enough from the last group. From group 3 only two are needed, so this relies
    // on Left staying on group 1 and not going round to the last group.
    Run("Left*4");
  }
  Run("Right*4");
  // The loop ended on group 1, so four steps lead to group 5. Its 23 rows end on screen row 27,
  // and row 28 must be blank.
  EXPECT_EQ(groupCount, 23);
  EXPECT_EQ(console_.Text(5, 28, 50), std::string(50, ' '));  // below the last row
}

TEST_F(MainScreen, DescriptionLineIsCentredOverTheFrameAndLongOnesSpill) {
  StartOn();
  // "Size of alias list": 18 characters from column 39 - 9 = 30, with a blank each side.
  Run("Down");
  // The 48 cells from column 16 are one frame character, 14 blanks, the 18 characters in columns
  // 31 to 48, 14 blanks and the frame again in column 63.
  EXPECT_EQ(console_.Text(16, 50, 48),
            "\xCD" + std::string(14, ' ') + "Size of alias list" + std::string(14, ' ') + "\xCD");
  EXPECT_EQ(console_.Text(30, 50, 20), " Size of alias list ");
  EXPECT_EQ(+console_.AttributeAt(17, 50), 27);
  // Columns 17 and 62 are the ends of the part painted for every description; column 63 belongs to
  // the frame and keeps its yellow on magenta.
  EXPECT_EQ(+console_.AttributeAt(62, 50), 27);
  EXPECT_EQ(+console_.AttributeAt(63, 50), 94);
  // 45 characters: from column 39 - 23 = 16, one column left of the blanked part.
  Run("Right Down*2");
  // Row 3 of the second group is number 30 + 3 = 33. The length is asserted because the columns
  // below hold for 45 characters only: half of it is rounded up to 23, while 18 gives 9.
  const std::string_view longOne = DirectiveDescription(33);
  ASSERT_EQ(longOne.size(), 45u);
  // A blank in column 16, the text in 17 to 61 and a blank in 62 make 47 cells, so only column 16
  // lies outside the part blanked for every description.
  EXPECT_EQ(console_.Text(16, 50, 47), " " + std::string(longOne) + " ");
  EXPECT_EQ(+console_.AttributeAt(15, 50), 94);
  EXPECT_EQ(+console_.AttributeAt(16, 50), 27);
  EXPECT_EQ(+console_.AttributeAt(63, 50), 94);
  // A short one afterwards blanks 17..62 only: what the long one left outside stays.
  Run("Up");
  EXPECT_EQ(+console_.AttributeAt(16, 50), 27);
  EXPECT_EQ(console_.Text(16, 50, 1), " ");
  EXPECT_EQ(console_.Text(15, 50, 1), "\xCD");
}

TEST_F(MainScreen, ValueColumnShowsDefaultsGreyAndChangesInTheGroupColour) {
  StartOn();
  CurrentValue(2) = "2048";
  // Only an exact match counts as the default, so this value must appear in the colour of its
  // group, 11, and not in grey.
  CurrentValue(68) = "lpt1";  // differs from "LPT1" in case only
  CurrentValue(1) = "c:\\4dos\\bin\\and\\a\\long";
  // Each doubled backslash is one character, and the text must be exactly as long as the value
  // column is wide, 22, for the check below to cover the limit.
  ASSERT_EQ(CurrentValue(1).size(), 22u);
  Run("");
  EXPECT_EQ(console_.Text(27, 6, 6), "2048  ");
  EXPECT_EQ(+console_.AttributeAt(27, 6), 13);
  EXPECT_EQ(+console_.AttributeAt(27, 7), 7);  // AutoExecPath, its default
  // The longest text shown whole fills columns 27 to 48, and the two blanks after it reach column
  // 50.
  EXPECT_EQ(console_.Text(27, 5, 24), "c:\\4dos\\bin\\and\\a\\long  ");
  EXPECT_EQ(+console_.AttributeAt(50, 5), 13);
  Run("Right Right");
  EXPECT_EQ(console_.Text(27, 12, 6), "lpt1  ");
  EXPECT_EQ(+console_.AttributeAt(27, 12), 11);
  EXPECT_EQ(+console_.AttributeAt(27, 5), 7);  // LogName, its default
}

TEST_F(MainScreen, ALongValueShowsItsFirst22Characters) {
  StartOn("Swapping = XMS, EMS, I:\\, C:\\TEMP\\, D:\\SWAPS\\, None\r\n");
  Run("");
  // "XMS, EMS, I:\, C:\TEMP" is 22 characters; the rest of the text is left out and columns 49 to
  // 51 stay blank. Swapping is row 18, so it is on screen row 22.
  EXPECT_EQ(console_.Text(27, 22, 25), "XMS, EMS, I:\\, C:\\TEMP   ");
}

TEST_F(MainScreen, ColorValuesAreShownInTheirOwnColours) {
  StartOn();
  CurrentValue(88) = "15 On 1";   // InputColors
  CurrentValue(90) = "14 On 12";  // ListColors
  CurrentValue(86) = "";          // CDDWinColors
  // The values were put into the model directly, after the start-up, so the display is brought in
  // line with the section by hand before the screen is drawn.
  ApplySectionDisplay();
  Run("Right*3");
  EXPECT_EQ(console_.Text(27, 8, 9), "15 On 1  ");
  // The value's own numbers make the attribute, foreground first in the text: "15 On 1" is 1 * 16
  // + 15 = 31, and "14 On 12" two rows below is 12 * 16 + 14 = 206.
  EXPECT_EQ(+console_.AttributeAt(27, 8), 31);
  EXPECT_EQ(+console_.AttributeAt(27, 10), 206);
  // A background from 8 up sets bit 7 of the attribute (206 = 128 + 78), which text mode shows
  // either as blinking or as a bright background, so the mode is checked along with the colours.
  EXPECT_EQ(console_.bitSeven(), BitSeven::Blinking);
  // An empty Color value shows only its two blanks, in its colour fields 0 on 0.
  EXPECT_EQ(console_.Text(27, 6, 2), "  ");
  EXPECT_EQ(+console_.AttributeAt(27, 6), 0);
  // The two blanks take columns 27 and 28 only; from column 29 on the row has the light green of
  // group 4 again.
  EXPECT_EQ(+console_.AttributeAt(29, 6), 10);  // the row skeleton after them
}

}  // namespace
}  // namespace zel
