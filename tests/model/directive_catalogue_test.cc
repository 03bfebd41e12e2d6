// The catalogue after BuildCatalogue: every general directive row, the gaps, the groups, and
// the names and defaults that come from the key directive table.
#include "model/directive_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "model/key_directives.h"
#include "model/section_values.h"

namespace zel {
namespace {

using enum ValueKind;

// One expected row of the catalogue, written out as literals instead of being read from the model,
// so changing a directive in the catalogue means changing its row here as well. Several tests use
// the table: one compares it field by field, others take from it the set of numbers in use, and
// the bounds test looks names up in it.
struct ExpectedDirective {
  // Both count from 1. They are not independent of the number: the group's offset plus the row has
  // to give it, so group 3 (offset 60) row 14 is directive 74. Inserting a row inside a group
  // shifts the numbers of the rows after it.
  int group, row;
  // Indexes the arrays of the catalogue directly. The numbers run with gaps between the groups: 29
  // is followed by 31, 59 by 61, 82 by 85, 95 by 97.
  DirectiveNumber number;
  // Compared with exact case, so the irregular capitals in rows marked "sic" are part of the
  // expectation. The bounds test also uses this text as its lookup key.
  std::string_view name;
  // Decides which numeric fields mean something. Number and OptionalNumber rows fill digits and
  // both bounds, CursorShape rows fill the bounds but leave digits at 0, and the remaining kinds
  // in the table leave the three at 0.
  ValueKind kind;
  // For Number and OptionalNumber, digits is the length of maxValue written in decimal: 32767
  // gives 5, 54 gives 2. Both bounds are inclusive.
  int digits, minValue, maxValue;
  // Expected as literal text and not derived from the bounds, so the two can differ: CursorIns
  // shows "(0% - 100%)" while its minValue is -1. Changing a bound therefore means looking at the
  // label too.
  std::string_view rangeLabel;
  // An empty text stands for no default. Numeric defaults are kept as text too, and the bounds
  // test converts them before comparing. Backslashes are doubled by C++ escaping, so "c:\\4dos" is
  // the seven characters c:\4dos.
  std::string_view defaultText;
  // Matched to the letter, including capitals and quotation marks; a reworded description in the
  // catalogue fails the row test until this text follows.
  std::string_view description;
};

// clang-format off
constexpr ExpectedDirective expectedDirectives[] = {
// grp row  No.  name                   kind            dig  min   max    range label      default                 description
  {1,  1,    1, "4StartPath",          Text,           0,   0,    0,     "",              "c:\\4dos",             "Path for 4START and 4EXIT"},
  {1,  2,    2, "Alias",               Number,         5,   256,  32767, "(256 - 32767)", "1024",                 "Size of alias list"},
  {1,  3,    3, "AutoExecPath",        Text,           0,   0,    0,     "",              "c:\\",                 "Path and optional file name for AUTOEXEC.BAT"},
  {1,  4,    4, "AutoExecParms",       Text,           0,   0,    0,     "",              "",                     "Parameters for AUTOEXEC.BAT"},
  {1,  5,    5, "DirHistory",          Number,         4,   256,  2048,  "(256 - 2048)",  "256",                  "Size of directory history list"},
  {1,  6,    6, "Environment",         Number,         5,   160,  32767, "(160 - 32767)", "512",                  "Size of environment"},
  {1,  7,    7, "EnvFree",             Number,         5,   128,  32767, "(128 - 32767)", "128",                  "Required free space in environment"},
  {1,  8,    8, "HelpOptions",         Text,           0,   0,    0,     "",              "",                     "Options for help system"},
  {1,  9,    9, "HelpPath",            Text,           0,   0,    0,     "",              "",                     "Path to 4HELP.EXE"},
  {1, 10,   10, "History",             Number,         4,   256,  8192,  "(256 - 8192)",  "1024",                 "Size of history list"},
  {1, 11,   11, "INIQuery",            YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Query for each line in 4DOS.INI"},
  {1, 12,   12, "InstallPath",         Text,           0,   0,    0,     "",              "",                     "Location of 4DOS files"},
  {1, 13,   13, "LocalAliases",        YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Local vs. global aliases"},
  {1, 14,   14, "LocalDirHistory",     YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Local vs. global directory history"},
  {1, 15,   15, "LocalHistory",        YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Local vs. global history"},
  {1, 16,   16, "PauseOnError",        YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Pause on errors in 4DOS.INI"},
  {1, 17,   17, "REXXPath",            Text,           0,   0,    0,     "",              "",                     "Set path to PC-DOS 7 REXX interpreter"},
  {1, 18,   18, "Swapping",            Text,           0,   0,    0,     "",              "EMS, XMS, c:\\, None", "Swapping type(s)"},
  {1, 19,   19, "TreePath",            Text,           0,   0,    0,     "",              "",                     "Path for directory database"},
  {1, 20,   20, "UMBALias",            YesNoRegion,    0,   0,    0,     "(Yes/No/1..8)", "No",                   "Load global aliases in UMB"},  // sic
  {1, 21,   21, "UMBDirhistory",       YesNoRegion,    0,   0,    0,     "(Yes/No/1..8)", "No",                   "Load global directory history in UMB"},  // sic
  {1, 22,   22, "UMBEnvironment",      YesNoRegion,    0,   0,    0,     "(Yes/No/1..8)", "No",                   "Load master environment in UMB"},
  {1, 23,   23, "UMBHistory",          YesNoRegion,    0,   0,    0,     "(Yes/No/1..8)", "No",                   "Load history in UMB"},
  {1, 24,   24, "UMBLoad",             YesNoRegion,    0,   0,    0,     "(Yes/No/1..8)", "No",                   "Load resident part of 4DOS in UMB"},
  {1, 25,   25, "Function",            Number,         5,   256,  32767, "(256 - 32767)", "1024",                 "Size of function list"},
  {1, 26,   26, "HistLogOn",           YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "History log on at start-up"},
  {1, 27,   27, "LocalFunctions",      YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Local vs. global functions"},
  {1, 28,   28, "LogOn",               YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Command log on at start-up"},
  {1, 29,   29, "UMBFunction",         YesNoRegion,    0,   0,    0,     "(Yes/No/1..8)", "No",                   "Load global functions in UMB"},
  {2,  1,   31, "AmPm",                YesNoAuto,      0,   0,    0,     "(Yes/No/Auto)", "No",                   "Time display format"},
  {2,  2,   32, "ANSI",                YesNoAuto,      0,   0,    0,     "(Yes/No/Auto)", "Auto",                 "ANSI driver state"},
  {2,  3,   33, "AppendToDir",         YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "\"/\" on directory names in filename completion"},
  {2,  4,   34, "BatchEcho",           YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Default batch file echo state"},
  {2,  5,   35, "BeepFreq",            Number,         5,   0,    20000, "(0 - 20000)",   "440",                  "Default beep frequency"},
  {2,  6,   36, "BeepLength",          Number,         2,   0,    54,    "(0 - 54)",      "2",                    "Default beep length"},
  {2,  7,   37, "CommandSep",          Character,      0,   0,    0,     "",              "^",                    "Multiple command separator character"},
  {2,  8,   38, "CDDWinLeft",          Number,         4,   0,    2048,  "(0 - 2048)",    "3",                    "Position of directory change window"},
  {2,  9,   39, "CDDWinTop",           Number,         4,   0,    2048,  "(0 - 2048)",    "3",                    "Position of directory change window"},
  {2, 10,   40, "CDDWinWidth",         Number,         4,   0,    2048,  "(0 - 2048)",    "72",                   "Size of directory change window"},
  {2, 11,   41, "CDDWinHeight",        Number,         4,   0,    2048,  "(0 - 2048)",    "16",                   "Size of directory change window"},
  {2, 12,   42, "CursorIns",           CursorShape,    0,   -1,   100,   "(0% - 100%)",   "100",                  "Cursor shape in insert mode"},
  {2, 13,   43, "CursorOver",          CursorShape,    0,   -1,   100,   "(0% - 100%)",   "15",                   "Cursor shape in overstrike mode"},
  {2, 14,   44, "DecimalChar",         Separator,      0,   0,    0,     "(,/./Auto)",    "Auto",                 "Decimal separator"},
  {2, 15,   45, "DescriptionMax",      Number,         3,   20,   512,   "(20 - 512)",    "40",                   "Maximum length of file descriptions"},
  {2, 16,   46, "DescriptionName",     Text,           0,   0,    0,     "",              "descript.ion",         "Name of file to hold file descriptions"},
  {2, 17,   47, "Descriptions",        YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Enable / disable description processing"},
  {2, 18,   48, "EditMode",            EditMode,       0,   0,    0,     "(Ins/Over)",    "OverStrike",           "Editing mode (insert / overstrike)"},
  {2, 19,   49, "EscapeChar",          Character,      0,   0,    0,     "",              "Ctrl-X",               "4DOS escape character"},
  {2, 20,   50, "EvalMax",             Number,         2,   0,    10,    "(0 - 10)",      "8",                    "Max digits after decimal point in @EVAL"},
  {2, 21,   51, "EvalMin",             Number,         2,   0,    10,    "(0 - 10)",      "0",                    "Min digits after decimal point in @EVAL"},
  {2, 22,   52, "FileCompletion",      FileCompletion, 0,   0,    0,     "",              "",                     "Filename completion by extension"},
  {2, 23,   53, "FuzzyCd",             Level0to3,      0,   0,    0,     "(0 - 3)",       "0",                    "Selects Extended Directory Search mode"},
  {2, 24,   54, "HistCopy",            YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "History copy mode"},
  {2, 25,   55, "HistLogName",         Text,           0,   0,    0,     "",              "4DOSHLOG",             "History log file name"},
  {2, 26,   56, "HistMin",             Number,         3,   0,    256,   "(0 - 256)",     "0",                    "Minimum command length to save"},
  {2, 27,   57, "HistMove",            YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "History move mode"},
  {2, 28,   58, "HistWrap",            YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "History wrap mode"},
  {2, 29,   59, "LineInput",           YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Enable / disable line input mode"},
  {3,  1,   61, "LogName",             Text,           0,   0,    0,     "",              "4DOSLOG",              "Log file name"},
  {3,  2,   62, "NoClobber",           YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Overwrite protection for output redirection"},
  {3,  3,   63, "ParameterChar",       Character,      0,   0,    0,     "",              "&",                    "Alias / batch file parameter character"},
  {3,  4,   64, "PopupWinLeft",        Number,         4,   0,    2048,  "(0 - 2048)",    "40",                   "Position of popup windows"},
  {3,  5,   65, "PopupWinTop",         Number,         4,   0,    2048,  "(0 - 2048)",    "1",                    "Position of popup windows"},
  {3,  6,   66, "PopupWinWidth",       Number,         4,   0,    2048,  "(0 - 2048)",    "36",                   "Size of popup windows"},
  {3,  7,   67, "PopupWinHeight",      Number,         4,   0,    2048,  "(0 - 2048)",    "12",                   "Size of popup windows"},
  {3,  8,   68, "Printer",             Text,           0,   0,    0,     "",              "LPT1",                 "LIST print device"},
  {3,  9,   69, "ScreenColumns",       Number,         4,   0,    2048,  "(0 - 2048)",    "80",                   "Screen width"},
  {3, 10,   70, "ScreenRows",          Number,         4,   0,    2048,  "(0 - 2048)",    "50",                   "Screen height"},
  {3, 11,   71, "TabStops",            Number,         2,   1,    32,    "(1 - 32)",      "8",                    "Tab width in LIST"},
  {3, 12,   72, "ThousandsChar",       Separator,      0,   0,    0,     "(,/./Auto)",    "Auto",                 "Thousands separator"},
  {3, 13,   73, "UpperCase",           YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Force file names to upper case"},
  {3, 14,   74, "Win95SFNSearch",      YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Control short filename search in Win95"},
  {3, 15,   75, "CompleteHidden",      YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Hidden and system files in completion"},
  {3, 16,   76, "CopyPrompt",          YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "COPY / MOVE ask before overwriting"},
  {3, 17,   77, "HistDups",            OffFirstLast,   0,   0,    0,     "(Off/Fst/Last)","Off",                  "Repeated lines in the history list"},
  {3, 18,   78, "ListRowStart",        Number,         5,   0,    65535, "(0 - 65535)",   "1",                    "Number of the first line in LIST / FFIND"},
  {3, 19,   79, "LogErrors",           YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Error messages in the command log"},
  {3, 20,   80, "Mouse",               YesNoAuto,      0,   0,    0,     "(Yes/No/Auto)", "Auto",                 "Mouse in LIST, SELECT and popup windows"},
  {3, 21,   81, "PathExt",             YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Search PATH with the PATHEXT extensions"},
  {3, 22,   82, "UnixPaths",           YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "\"/\" as path separator in command names"},
  {4,  1,   85, "BrightBG",            YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Bright background colors"},
  {4,  2,   86, "CDDWinColors",        Color,          0,   0,    0,     "(0..15,0..15)", "",                     "Directory change window colors"},
  {4,  3,   87, "ColorDir",            ColorDir,       0,   0,    0,     "",              "",                     "Directory colors"},
  {4,  4,   88, "InputColors",         Color,          0,   0,    0,     "(0..15,0..15)", "",                     "Input colors"},
  {4,  5,   89, "ListboxBarColors",    Color,          0,   0,    0,     "(0..15,0..15)", "",                     "Light bar color in list boxes"},
  {4,  6,   90, "ListColors",          Color,          0,   0,    0,     "(0..15,0..15)", "",                     "LIST display colors"},
  {4,  7,   91, "ListStatBarColors",   Color,          0,   0,    0,     "(0..15,0..15)", "",                     "LIST status bar colors"},
  {4,  8,   92, "PopupWinColors",      Color,          0,   0,    0,     "(0..15,0..15)", "",                     "Popup window colors"},
  {4,  9,   93, "SelectColors",        Color,          0,   0,    0,     "(0..15,0..15)", "",                     "SELECT display colors"},
  {4, 10,   94, "SelectStatBarColors", Color,          0,   0,    0,     "(0..15,0..15)", "",                     "SELECT status bar colors"},
  {4, 11,   95, "StdColors",           Color,          0,   0,    0,     "(0..15,0..15)", "",                     "Standard display colors"},
  {5,  1,   97, "ClearKeyMap",         OnOff,          0,   0,    0,     "(On/Off)",      "Off",                  "Clear default key mappings"},
  {5,  2,   98, "CritFail",            YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Automatic fail on critical errors"},
  {5,  3,   99, "Debug",               Level0to2,      0,   0,    0,     "(0 - 2)",       "0",                    "set debugging option"},  // sic
  {5,  4,  100, "DiskReset",           YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Reset disk drives on file commands"},
  {5,  5,  101, "DVCleanup",           YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Clean up on DESQview window close"},
  {5,  6,  102, "FullINT2E",           YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Full interrupt 2E support"},
  {5,  7,  103, "Inherit",             YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Inherit aliases and history"},
  {5,  8,  104, "MessageServer",       YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "COMMAND.COM message server"},
  {5,  9,  105, "NetwareNames",        YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Novell Netware support"},
  {5, 10,  106, "NextINIFile",         Text,           0,   0,    0,     "",              "",                     "Set secondary shell .INI file name"},
  {5, 11,  107, "OutputBIOS",          YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Use BIOS instead of direct video output"},
  {5, 12,  108, "SDFlush",             YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Control SMARTDRV write-behind buffers"},
  {5, 13,  109, "StackSize",           Number,         5,   8192, 16384, "(8192 - 16384)", "8192",                "Internal stack size"},
  {5, 14,  110, "SwapReopen",          YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Reopen swap file if it is closed"},
  {5, 15,  111, "UniqueSwapName",      YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Use unique swap file name"},
  {5, 16,  112, "Win95LFN",            YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Disable long filename support"},
  {5, 17,  113, "ChangeTitle",         YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Program name in the OS/2 session title"},
  {5, 18,  114, "CopyEA",              YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "COPY / MOVE copy OS/2 extended attributes"},
  {5, 19,  115, "DRSets",              YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "DR-DOS compatible SET"},
  {5, 20,  116, "FineSwap",            YesNo,          0,   0,    0,     "(Yes/No)",      "No",                   "Fine-grained checksums in disk swapping"},
  {5, 21,  117, "MaxLoadAddress",      OptionalNumber, 3,   256,  768,   "(256 - 768)",   "",                     "Highest load address in KB (empty: none)"},
  {5, 22,  118, "Reduce",              YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Reduced swap image for secondary shells"},
  {5, 23,  119, "ReserveTPA",          YesNo,          0,   0,    0,     "(Yes/No)",      "Yes",                  "Reserve TPA to get along with Windows"},
};
// clang-format on

class Catalogue : public ::testing::Test {
 protected:
  // googletest makes a new fixture object for each test, but the catalogue and the groups live
  // outside the fixture and outlast it. Clearing comes before building so that a test starts from
  // a freshly built model and does not depend on which tests ran earlier in the process.
  void SetUp() override {
    ClearModel();
    BuildCatalogue();
  }
};

// Maps only the ASCII letters a to z and leaves digits and other characters as they are, so the
// result does not depend on the locale. It works on its own copy because a string_view cannot be
// written through. "UMBDirhistory" becomes "UMBDIRHISTORY".
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // The explicit range test avoids std::toupper, which is undefined for a negative char. For 'c'
    // the next line computes 99 - 97 + 65 = 67, which is 'C'; the sum is an int, hence the cast
    // back to char.
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return upper;
}

// Goes from the table to the catalogue: each listed row must be present with exactly these values.
// It cannot notice a directive that the catalogue has and the table lacks; the group test and the
// test of unused numbers cover that direction.
TEST_F(Catalogue, HoldsEveryGeneralDirectiveAsListed) {
  for (const ExpectedDirective& e : expectedDirectives) {
    // Adds the number and name to any failure in this iteration. The checks are EXPECT and not
    // ASSERT, so one run reports the wrong fields of all rows together.
    SCOPED_TRACE(testing::Message() << "directive " << e.number << " " << e.name);
    // Ties the position on the page to the number. With offset 84, row 11 of group 4 must be 95.
    // If an offset moves without the numbers moving, this fails for the rows of that group even
    // when their other fields are still right.
    EXPECT_EQ(directiveGroups[e.group].offset + e.row, e.number);
    EXPECT_EQ(DirectiveName(e.number), e.name);
    EXPECT_EQ(catalogue.kind[e.number], e.kind);
    EXPECT_EQ(catalogue.digits[e.number], e.digits);
    EXPECT_EQ(catalogue.minValue[e.number], e.minValue);
    EXPECT_EQ(catalogue.maxValue[e.number], e.maxValue);
    EXPECT_EQ(RangeLabel(e.number), e.rangeLabel);
    // The stored default is a string type of the catalogue's own, so it is viewed first; the
    // comparison is then by content and length, not by address.
    EXPECT_EQ(catalogue.defaultText[e.number].view(), e.defaultText);
    EXPECT_EQ(DirectiveDescription(e.number), e.description);
  }
}

// What the real 4DOS 7.50 shell answered for each number directive: `low` and `high` are the
// least and the greatest value it accepted; the value one below `low` and the value one above
// `high` it refused with "Invalid numeric or character value". The bounds are the shell's own:
// a wider one lets the user write a line the shell refuses at every start, a narrower one
// refuses a line the shell reads.
struct ShellRange {
  // Must be spelled exactly as in expectedDirectives, since the lookup compares without folding
  // case.
  std::string_view name;
  // Both ends are accepted values, so 8192 and 16384 are themselves valid for StackSize. The two
  // cursor directives start at -1, one below what their label shows.
  int low, high;
};
// clang-format off
constexpr ShellRange shellRanges[] = {
// name               low   high             name               low   high
  {"Alias",           256,  32767},          {"DirHistory",     256,  2048},
  {"Environment",     160,  32767},          {"EnvFree",        128,  32767},
  {"History",         256,  8192},           {"Function",       256,  32767},
  {"BeepFreq",        0,    20000},          {"BeepLength",     0,    54},
  {"CDDWinLeft",      0,    2048},           {"CDDWinTop",      0,    2048},
  {"CDDWinWidth",     0,    2048},           {"CDDWinHeight",   0,    2048},
  {"CursorIns",       -1,   100},            {"CursorOver",     -1,   100},
  {"DescriptionMax",  20,   512},            {"EvalMax",        0,    10},
  {"EvalMin",         0,    10},             {"HistMin",        0,    256},
  {"PopupWinLeft",    0,    2048},           {"PopupWinTop",    0,    2048},
  {"PopupWinWidth",   0,    2048},           {"PopupWinHeight", 0,    2048},
  {"ScreenColumns",   0,    2048},           {"ScreenRows",     0,    2048},
  {"TabStops",        1,    32},             {"StackSize",      8192, 16384},
  {"ListRowStart",    0,    65535},          {"MaxLoadAddress", 256,  768},
};
// clang-format on

int DigitsOf(int value) { return static_cast<int>(std::to_string(value).size()); }

// Checks the bounds against a second source, the shell's answers, and then checks that the two
// tables cover the same directives. Adding a directive of a bounded kind therefore needs a row in
// both expectedDirectives and shellRanges; with one of them missing, the last comparison fails.
TEST_F(Catalogue, BoundsEveryNumberAsTheShellDoes) {
  // Holds views and not copies; they point into string literals, which live as long as the
  // program.
  std::set<std::string_view> bounded;
  for (const ExpectedDirective& e : expectedDirectives) {
    // These three kinds carry bounds in the catalogue. Level0to2, Level0to3 and YesNoRegion show
    // numbers in their labels as well, but their minValue and maxValue are 0, so they have no
    // range to compare here.
    if (e.kind == Number || e.kind == OptionalNumber || e.kind == CursorShape) {
      bounded.insert(e.name);
    }
  }
  // Collects the names that got through the loop below, to be compared with the bounded names at
  // the end.
  std::set<std::string_view> checked;
  for (const ShellRange& r : shellRanges) {
    SCOPED_TRACE(r.name);
    // 0 serves as "not found": no row of the table has that number, as the lowest is 1.
    DirectiveNumber n = 0;
    for (const ExpectedDirective& e : expectedDirectives) {
      // Keeps the previous value when the name differs, and the loop runs to the end without
      // stopping at a match. Were a name listed twice, the later row would win.
      n = e.name == r.name ? e.number : n;
    }
    // An ASSERT, unlike the checks after it, because n is about to be used as an index. A
    // misspelled name in shellRanges ends the test here instead of comparing the range with the
    // unused entry 0.
    ASSERT_NE(n, 0);
    EXPECT_EQ(catalogue.minValue[n], r.low);
    EXPECT_EQ(catalogue.maxValue[n], r.high);
    // The cursor directives are left out because their digits are 0 in the catalogue, while the
    // length of their upper bound, 100, would be 3. For the others the upper bound decides the
    // width: 2048 needs 4, 65535 needs 5.
    if (catalogue.kind[n] != CursorShape) {
      // The entry field has room for the longest bound.
      EXPECT_EQ(catalogue.digits[n], DigitsOf(r.high));
    }
    // MaxLoadAddress has an empty default, and std::stoi throws std::invalid_argument on an empty
    // string, so the conversion has to stay behind this test. For the rest the default must itself
    // lie in the range, as 440 does in 0 to 20000 for BeepFreq.
    if (!catalogue.defaultText[n].empty()) {
      const int defaultValue = std::stoi(catalogue.defaultText[n].str());
      EXPECT_GE(defaultValue, catalogue.minValue[n]);
      EXPECT_LE(defaultValue, catalogue.maxValue[n]);
    }
    // A set, so a name entered twice in shellRanges counts once and goes unnoticed, provided both
    // rows hold the right bounds.
    checked.insert(r.name);
  }
  // Equality also works the other way: a name in shellRanges whose directive is not one of the
  // three bounded kinds fails here.
  EXPECT_EQ(checked, bounded);  // every bounded directive has the shell's answer here
}

// Checks the page layout twice: the fields of each group against literals, then the numbers the
// pages cover against the numbers in the table. The second check finds a directive that no page
// shows as well as a page row without a directive.
TEST_F(Catalogue, GroupsShowExactlyTheListedDirectives) {
  struct ExpectedGroup {
    // The padding blanks belong to the expected text. Each label is 18 characters wide and each
    // title 25, so a changed wording has to be padded again to keep these widths.
    std::string_view label, title;
    // offset is the number just before the group's first directive, and count is how many follow
    // it. Group 2 with offset 30 and count 29 covers 31 to 59.
    int offset, count;
  };
  // Needs a row for each of the GroupCount groups, in the same order, because the loop below reads
  // it by position without a check of its own.
  constexpr ExpectedGroup expectedGroups[] = {
      {"  Initialization  ", "Initialization Directives", 0,  29},
      {"   Config. 1/2    ", " Config. Directives 1/2  ", 30, 29},
      {"   Config. 2/2    ", " Config. Directives 2/2  ", 60, 22},
      {"      Color       ", "   Color Directives      ", 84, 11},
      {"     Advanced     ", "  Advanced Directives    ", 96, 23},
  };
  std::set<DirectiveNumber> onPages;
  // Groups count from 1, so entry 0 of directiveGroups is not visited, while expectedGroups starts
  // at 0 and is read with g - 1.
  for (int g = 1; g <= GroupCount; ++g) {
    SCOPED_TRACE(testing::Message() << "group " << g);
    const ExpectedGroup& e = expectedGroups[g - 1];
    const DirectiveGroup& group = directiveGroups[g];
    EXPECT_EQ(group.label, e.label);
    EXPECT_EQ(group.title, e.title);
    EXPECT_EQ(group.offset, e.offset);
    EXPECT_EQ(group.count, e.count);
    // Rows start at 1 as well, so the offset itself is never inserted. For group 4 this adds 85 to
    // 95.
    for (int r = 1; r <= group.count; ++r) {
      onPages.insert(group.offset + r);
    }
  }
  // Built from the table and not from the catalogue, which keeps it independent of the offsets and
  // counts being tested.
  std::set<DirectiveNumber> listed;
  for (const ExpectedDirective& e : expectedDirectives) {
    listed.insert(e.number);
  }
  // Comparing whole sets shows both missing and surplus numbers. If group 1 had a count of 30, for
  // example, number 30 would be in onPages but not in listed.
  EXPECT_EQ(onPages, listed);
}

// The counterpart of the row test: what the table does not list must be blank in each field. The
// gaps are 0, 30, 60, 83, 84, 96 and whatever lies from 120 up to GeneralSlots. The five group
// offsets are among them, because rows start at 1.
TEST_F(Catalogue, NumbersWithoutADirectiveHoldNothing) {
  std::set<DirectiveNumber> listed;
  for (const ExpectedDirective& e : expectedDirectives) {
    listed.insert(e.number);
  }
  // Starts at 0, the number the bounds test relies on as "not found", and stops before
  // GeneralSlots, where the key directives begin.
  for (DirectiveNumber n = 0; n < GeneralSlots; ++n) {
    if (listed.contains(n)) {
      continue;
    }
    SCOPED_TRACE(testing::Message() << "number " << n);
    EXPECT_EQ(catalogue.kind[n], None);
    EXPECT_EQ(catalogue.digits[n], 0);
    EXPECT_EQ(catalogue.minValue[n], 0);
    EXPECT_EQ(catalogue.maxValue[n], 0);
    EXPECT_TRUE(catalogue.defaultText[n].empty());
    // The three text functions must answer an unused number with an empty text. The name test
    // depends on this, since it recognises a gap by its empty name.
    EXPECT_EQ(DirectiveName(n), "");
    EXPECT_EQ(DirectiveDescription(n), "");
    EXPECT_EQ(RangeLabel(n), "");
  }
}

// Compares with the key table itself instead of with literals, so renaming a key or changing its
// default needs no edit here. Adding or removing a key directive does, because the number of them
// is fixed below.
TEST_F(Catalogue, KeyDirectivesTakeNameDescriptionAndDefaultFromTheKeyTable) {
  std::set<DirectiveNumber> keyNumbers;
  for (const KeyDirectiveRow& row : KeyDirectiveTable()) {
    SCOPED_TRACE(testing::Message() << "key directive " << row.number);
    // Remembers which numbers the table uses, both to count them and to tell the gaps from the
    // used numbers afterwards.
    keyNumbers.insert(row.number);
    EXPECT_EQ(DirectiveName(row.number), row.name);
    EXPECT_EQ(DirectiveDescription(row.number), row.description);
    // The catalogue holds at most the first 20 characters of a default key, so a text of 23
    // characters is expected without its last three. substr shortens the count by itself when the
    // text is shorter, and position 0 is valid even for an empty one.
    EXPECT_EQ(catalogue.defaultText[row.number].view(), row.defaultKey.substr(0, 20));
    EXPECT_EQ(RangeLabel(row.number), "");
  }
  // Counts distinct numbers, so two rows sharing a number would lower the size and fail here
  // although each row was visited. The suffix u keeps the comparison with the unsigned size free
  // of a signedness mismatch.
  EXPECT_EQ(keyNumbers.size(), 55u);
  // Covers the key range without its end: EmptyKeySlot has a name although it is no row of a real
  // key, and has a test of its own.
  for (DirectiveNumber n = GeneralSlots; n < EmptyKeySlot; ++n) {
    if (!keyNumbers.contains(n)) {
      SCOPED_TRACE(testing::Message() << "number " << n);
      EXPECT_EQ(DirectiveName(n), "");
      EXPECT_EQ(DirectiveDescription(n), "");
      EXPECT_TRUE(catalogue.defaultText[n].empty());
    }
  }
}

// The blanks on both sides and inside the angle brackets are part of the name, which is compared
// exactly. Because this name is not empty, the loops over gaps and names stop before EmptyKeySlot.
TEST_F(Catalogue, TheFreeKeyRowIsNamedEmptyInBlanksAndHasNoDefault) {
  EXPECT_EQ(DirectiveName(EmptyKeySlot), " < empty > ");
  EXPECT_EQ(DirectiveDescription(EmptyKeySlot), "");
  EXPECT_EQ(RangeLabel(EmptyKeySlot), "");
  EXPECT_TRUE(catalogue.defaultText[EmptyKeySlot].empty());
}

// The reader matches names without regard to case and takes a leading "2" as the
// Secondary section, so every name must stay distinct when upper-cased and none may start
// with "2".
TEST_F(Catalogue, NamesStayDistinctWhenUpperCasedAndNoneBeginsWithTwo) {
  // Holds the upper-cased names as owned strings, because Upper returns a temporary that a view
  // would outlive.
  std::set<std::string> seen;
  // Runs through the general and the key directives in one pass, so a key directive may not share
  // a name with a general one either.
  for (DirectiveNumber n = 0; n < EmptyKeySlot; ++n) {
    const std::string_view name = DirectiveName(n);
    // The gaps have to be skipped: they share the empty name and would collide with each other,
    // and calling front() on an empty view is undefined.
    if (name.empty()) {
      continue;
    }
    SCOPED_TRACE(testing::Message() << "number " << n << " " << name);
    EXPECT_NE(name.front(), '2');
    // Names have a limit of 20 characters. The longest general one, SelectStatBarColors, has 19.
    EXPECT_LE(name.size(), 20u);
    // insert returns false in second when the text is already there. "UMBDirhistory" and
    // "UMBDirHistory" would both become "UMBDIRHISTORY", and the failure would be reported at the
    // higher of the two numbers.
    EXPECT_TRUE(seen.insert(Upper(name)).second);
  }
}

}  // namespace
}  // namespace zel
