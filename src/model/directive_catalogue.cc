// The general directives and the five groups as one table each, and the catalogue built from
// them and from the key directive table.
#include "model/directive_catalogue.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

#include "model/key_directives.h"

namespace zel {
namespace {

using enum ValueKind;

// Turns the directive tables into lookups by directive number. General directives come from rows
// of this struct, key directives from KeyDirectiveTable(). Assertions check the rows and the five
// groups against each other during compilation, so a wrong number, an overlong default or a gap in
// a page stops the build. BuildCatalogue copies kinds, digits, bounds and defaults into the shared
// catalogue, which has to be cleared beforehand. Names, descriptions and range labels are read
// straight from the constant tables, so they work without that call and do not change when
// catalogue values do.
struct CatalogueRow {
  DirectiveNumber number;
  std::string_view name;  // INI spelling, odd capitals kept
  ValueKind kind;
  uint8_t digits;
  int32_t minValue, maxValue;
  std::string_view defaultText;
  std::string_view description;  // last, because it is the ragged column
};

// clang-format off
constexpr CatalogueRow generalDirectives[] = {
// No.  name                   kind            digits min   max    default                 description
  {  1, "4StartPath",          Text,           0,     0,    0,     "c:\\4dos",             "Path for 4START and 4EXIT"},
  {  2, "Alias",               Number,         5,     256,  32767, "1024",                 "Size of alias list"},
  {  3, "AutoExecPath",        Text,           0,     0,    0,     "c:\\",                 "Path and optional file name for AUTOEXEC.BAT"},
  {  4, "AutoExecParms",       Text,           0,     0,    0,     "",                     "Parameters for AUTOEXEC.BAT"},
  {  5, "DirHistory",          Number,         4,     256,  2048,  "256",                  "Size of directory history list"},
  {  6, "Environment",         Number,         5,     160,  32767, "512",                  "Size of environment"},
  {  7, "EnvFree",             Number,         5,     128,  32767, "128",                  "Required free space in environment"},
  {  8, "HelpOptions",         Text,           0,     0,    0,     "",                     "Options for help system"},
  {  9, "HelpPath",            Text,           0,     0,    0,     "",                     "Path to 4HELP.EXE"},
  { 10, "History",             Number,         4,     256,  8192,  "1024",                 "Size of history list"},
  { 11, "INIQuery",            YesNo,          0,     0,    0,     "No",                   "Query for each line in 4DOS.INI"},
  { 12, "InstallPath",         Text,           0,     0,    0,     "",                     "Location of 4DOS files"},
  { 13, "LocalAliases",        YesNo,          0,     0,    0,     "Yes",                  "Local vs. global aliases"},
  { 14, "LocalDirHistory",     YesNo,          0,     0,    0,     "Yes",                  "Local vs. global directory history"},
  { 15, "LocalHistory",        YesNo,          0,     0,    0,     "Yes",                  "Local vs. global history"},
  { 16, "PauseOnError",        YesNo,          0,     0,    0,     "Yes",                  "Pause on errors in 4DOS.INI"},
  { 17, "REXXPath",            Text,           0,     0,    0,     "",                     "Set path to PC-DOS 7 REXX interpreter"},
  { 18, "Swapping",            Text,           0,     0,    0,     "EMS, XMS, c:\\, None", "Swapping type(s)"},
  { 19, "TreePath",            Text,           0,     0,    0,     "",                     "Path for directory database"},
  { 20, "UMBALias",            YesNoRegion,    0,     0,    0,     "No",                   "Load global aliases in UMB"},  // sic
  { 21, "UMBDirhistory",       YesNoRegion,    0,     0,    0,     "No",                   "Load global directory history in UMB"},  // sic
  { 22, "UMBEnvironment",      YesNoRegion,    0,     0,    0,     "No",                   "Load master environment in UMB"},
  { 23, "UMBHistory",          YesNoRegion,    0,     0,    0,     "No",                   "Load history in UMB"},
  { 24, "UMBLoad",             YesNoRegion,    0,     0,    0,     "No",                   "Load resident part of 4DOS in UMB"},
  { 25, "Function",            Number,         5,     256,  32767, "1024",                 "Size of function list"},
  { 26, "HistLogOn",           YesNo,          0,     0,    0,     "No",                   "History log on at start-up"},
  { 27, "LocalFunctions",      YesNo,          0,     0,    0,     "Yes",                  "Local vs. global functions"},
  { 28, "LogOn",               YesNo,          0,     0,    0,     "No",                   "Command log on at start-up"},
  { 29, "UMBFunction",         YesNoRegion,    0,     0,    0,     "No",                   "Load global functions in UMB"},

  { 31, "AmPm",                YesNoAuto,      0,     0,    0,     "No",                   "Time display format"},
  { 32, "ANSI",                YesNoAuto,      0,     0,    0,     "Auto",                 "ANSI driver state"},
  { 33, "AppendToDir",         YesNo,          0,     0,    0,     "No",                   "\"/\" on directory names in filename completion"},
  { 34, "BatchEcho",           YesNo,          0,     0,    0,     "Yes",                  "Default batch file echo state"},
  { 35, "BeepFreq",            Number,         5,     0,    20000, "440",                  "Default beep frequency"},
  { 36, "BeepLength",          Number,         2,     0,    54,    "2",                    "Default beep length"},
  { 37, "CommandSep",          Character,      0,     0,    0,     "^",                    "Multiple command separator character"},
  { 38, "CDDWinLeft",          Number,         4,     0,    2048,  "3",                    "Position of directory change window"},
  { 39, "CDDWinTop",           Number,         4,     0,    2048,  "3",                    "Position of directory change window"},
  { 40, "CDDWinWidth",         Number,         4,     0,    2048,  "72",                   "Size of directory change window"},
  { 41, "CDDWinHeight",        Number,         4,     0,    2048,  "16",                   "Size of directory change window"},
  { 42, "CursorIns",           CursorShape,    0,     -1,   100,   "100",                  "Cursor shape in insert mode"},
  { 43, "CursorOver",          CursorShape,    0,     -1,   100,   "15",                   "Cursor shape in overstrike mode"},
  { 44, "DecimalChar",         Separator,      0,     0,    0,     "Auto",                 "Decimal separator"},
  { 45, "DescriptionMax",      Number,         3,     20,   512,   "40",                   "Maximum length of file descriptions"},
  { 46, "DescriptionName",     Text,           0,     0,    0,     "descript.ion",         "Name of file to hold file descriptions"},
  { 47, "Descriptions",        YesNo,          0,     0,    0,     "Yes",                  "Enable / disable description processing"},
  { 48, "EditMode",            EditMode,       0,     0,    0,     "OverStrike",           "Editing mode (insert / overstrike)"},
  { 49, "EscapeChar",          Character,      0,     0,    0,     "Ctrl-X",               "4DOS escape character"},
  { 50, "EvalMax",             Number,         2,     0,    10,    "8",                    "Max digits after decimal point in @EVAL"},
  { 51, "EvalMin",             Number,         2,     0,    10,    "0",                    "Min digits after decimal point in @EVAL"},
  { 52, "FileCompletion",      FileCompletion, 0,     0,    0,     "",                     "Filename completion by extension"},
  { 53, "FuzzyCd",             Level0to3,      0,     0,    0,     "0",                    "Selects Extended Directory Search mode"},
  { 54, "HistCopy",            YesNo,          0,     0,    0,     "No",                   "History copy mode"},
  { 55, "HistLogName",         Text,           0,     0,    0,     "4DOSHLOG",             "History log file name"},
  { 56, "HistMin",             Number,         3,     0,    256,   "0",                    "Minimum command length to save"},
  { 57, "HistMove",            YesNo,          0,     0,    0,     "No",                   "History move mode"},
  { 58, "HistWrap",            YesNo,          0,     0,    0,     "Yes",                  "History wrap mode"},
  { 59, "LineInput",           YesNo,          0,     0,    0,     "No",                   "Enable / disable line input mode"},

  { 61, "LogName",             Text,           0,     0,    0,     "4DOSLOG",              "Log file name"},
  { 62, "NoClobber",           YesNo,          0,     0,    0,     "No",                   "Overwrite protection for output redirection"},
  { 63, "ParameterChar",       Character,      0,     0,    0,     "&",                    "Alias / batch file parameter character"},
  { 64, "PopupWinLeft",        Number,         4,     0,    2048,  "40",                   "Position of popup windows"},
  { 65, "PopupWinTop",         Number,         4,     0,    2048,  "1",                    "Position of popup windows"},
  { 66, "PopupWinWidth",       Number,         4,     0,    2048,  "36",                   "Size of popup windows"},
  { 67, "PopupWinHeight",      Number,         4,     0,    2048,  "12",                   "Size of popup windows"},
  { 68, "Printer",             Text,           0,     0,    0,     "LPT1",                 "LIST print device"},
  { 69, "ScreenColumns",       Number,         4,     0,    2048,  "80",                   "Screen width"},
  { 70, "ScreenRows",          Number,         4,     0,    2048,  "50",                   "Screen height"},
  { 71, "TabStops",            Number,         2,     1,    32,    "8",                    "Tab width in LIST"},
  { 72, "ThousandsChar",       Separator,      0,     0,    0,     "Auto",                 "Thousands separator"},
  { 73, "UpperCase",           YesNo,          0,     0,    0,     "No",                   "Force file names to upper case"},
  { 74, "Win95SFNSearch",      YesNo,          0,     0,    0,     "Yes",                  "Control short filename search in Win95"},
  { 75, "CompleteHidden",      YesNo,          0,     0,    0,     "No",                   "Hidden and system files in completion"},
  { 76, "CopyPrompt",          YesNo,          0,     0,    0,     "No",                   "COPY / MOVE ask before overwriting"},
  { 77, "HistDups",            OffFirstLast,   0,     0,    0,     "Off",                  "Repeated lines in the history list"},
  { 78, "ListRowStart",        Number,         5,     0,    65535, "1",                    "Number of the first line in LIST / FFIND"},
  { 79, "LogErrors",           YesNo,          0,     0,    0,     "No",                   "Error messages in the command log"},
  { 80, "Mouse",               YesNoAuto,      0,     0,    0,     "Auto",                 "Mouse in LIST, SELECT and popup windows"},
  { 81, "PathExt",             YesNo,          0,     0,    0,     "No",                   "Search PATH with the PATHEXT extensions"},
  { 82, "UnixPaths",           YesNo,          0,     0,    0,     "No",                   "\"/\" as path separator in command names"},

  { 85, "BrightBG",            YesNo,          0,     0,    0,     "No",                   "Bright background colors"},
  { 86, "CDDWinColors",        Color,          0,     0,    0,     "",                     "Directory change window colors"},
  { 87, "ColorDir",            ColorDir,       0,     0,    0,     "",                     "Directory colors"},
  { 88, "InputColors",         Color,          0,     0,    0,     "",                     "Input colors"},
  { 89, "ListboxBarColors",    Color,          0,     0,    0,     "",                     "Light bar color in list boxes"},
  { 90, "ListColors",          Color,          0,     0,    0,     "",                     "LIST display colors"},
  { 91, "ListStatBarColors",   Color,          0,     0,    0,     "",                     "LIST status bar colors"},
  { 92, "PopupWinColors",      Color,          0,     0,    0,     "",                     "Popup window colors"},
  { 93, "SelectColors",        Color,          0,     0,    0,     "",                     "SELECT display colors"},
  { 94, "SelectStatBarColors", Color,          0,     0,    0,     "",                     "SELECT status bar colors"},
  { 95, "StdColors",           Color,          0,     0,    0,     "",                     "Standard display colors"},

  { 97, "ClearKeyMap",         OnOff,          0,     0,    0,     "Off",                  "Clear default key mappings"},
  { 98, "CritFail",            YesNo,          0,     0,    0,     "No",                   "Automatic fail on critical errors"},
  { 99, "Debug",               Level0to2,      0,     0,    0,     "0",                    "set debugging option"},  // sic
  {100, "DiskReset",           YesNo,          0,     0,    0,     "No",                   "Reset disk drives on file commands"},
  {101, "DVCleanup",           YesNo,          0,     0,    0,     "No",                   "Clean up on DESQview window close"},
  {102, "FullINT2E",           YesNo,          0,     0,    0,     "No",                   "Full interrupt 2E support"},
  {103, "Inherit",             YesNo,          0,     0,    0,     "Yes",                  "Inherit aliases and history"},
  {104, "MessageServer",       YesNo,          0,     0,    0,     "Yes",                  "COMMAND.COM message server"},
  {105, "NetwareNames",        YesNo,          0,     0,    0,     "No",                   "Novell Netware support"},
  {106, "NextINIFile",         Text,           0,     0,    0,     "",                     "Set secondary shell .INI file name"},
  {107, "OutputBIOS",          YesNo,          0,     0,    0,     "No",                   "Use BIOS instead of direct video output"},
  {108, "SDFlush",             YesNo,          0,     0,    0,     "No",                   "Control SMARTDRV write-behind buffers"},
  {109, "StackSize",           Number,         5,     8192, 16384, "8192",                 "Internal stack size"},
  {110, "SwapReopen",          YesNo,          0,     0,    0,     "No",                   "Reopen swap file if it is closed"},
  {111, "UniqueSwapName",      YesNo,          0,     0,    0,     "No",                   "Use unique swap file name"},
  {112, "Win95LFN",            YesNo,          0,     0,    0,     "Yes",                  "Disable long filename support"},
  {113, "ChangeTitle",         YesNo,          0,     0,    0,     "Yes",                  "Program name in the OS/2 session title"},
  {114, "CopyEA",              YesNo,          0,     0,    0,     "Yes",                  "COPY / MOVE copy OS/2 extended attributes"},
  {115, "DRSets",              YesNo,          0,     0,    0,     "Yes",                  "DR-DOS compatible SET"},
  {116, "FineSwap",            YesNo,          0,     0,    0,     "No",                   "Fine-grained checksums in disk swapping"},
  {117, "MaxLoadAddress",      OptionalNumber, 3,     256,  768,   "",                     "Highest load address in KB (empty: none)"},
  {118, "Reduce",              YesNo,          0,     0,    0,     "Yes",                  "Reduced swap image for secondary shells"},
  {119, "ReserveTPA",          YesNo,          0,     0,    0,     "Yes",                  "Reserve TPA to get along with Windows"},
};
// clang-format on

}  // namespace

// clang-format off
constexpr DirectiveGroup directiveGroups[GroupCount + 1] = {
// label                   title                         offset count
  {"",                     "",                           0,     0},
  {"  Initialization  ",   "Initialization Directives",  0,     29},
  {"   Config. 1/2    ",   " Config. Directives 1/2  ",  30,    29},
  {"   Config. 2/2    ",   " Config. Directives 2/2  ",  60,    22},
  {"      Color       ",   "   Color Directives      ",  84,    11},
  {"     Advanced     ",   "  Advanced Directives    ",  96,    23},
};
// clang-format on

namespace {

// Upper limit for the count of a group, checked at compile time below. The longest groups have 29
// rows, so four more directives would still fit on such a page.
constexpr int PageRows = 33;

// OptionalNumber counts as a number here because its row also carries digits and bounds. Only the
// empty text sets it apart.
constexpr bool IsNumberKind(ValueKind kind) { return kind == Number || kind == OptionalNumber; }
// CursorShape has bounds (-1 to 100) but no digit count, so the checks on digits and on bounds
// need two separate predicates.
constexpr bool HasBounds(ValueKind kind) { return IsNumberKind(kind) || kind == CursorShape; }

// Each group covers the numbers offset + 1 to offset + count. Group 2 has offset 30 and count 29,
// so it covers 31 to 59: 59 gives 2, while 30 and 60 belong to no group and give 0. It is
// constexpr because an assertion below runs it over the whole table.
constexpr int GroupOf(DirectiveNumber number) {
  for (int g = 1; g <= GroupCount; ++g) {
    const DirectiveGroup& group = directiveGroups[g];
    // The lower bound is exclusive and the upper one inclusive, since row r of a page shows offset
    // + r and r starts at 1.
    if (number > group.offset && number <= group.offset + group.count) {
      return g;
    }
  }
  return 0;
}

// The search looks for a neighbouring pair in the wrong order, and finding none yields the end
// iterator. Unique numbers matter to rowOfNumber, where a second row with the same number would
// overwrite the index of the first.
static_assert(std::ranges::adjacent_find(generalDirectives,
                                         [](const CatalogueRow& a, const CatalogueRow& b) {
                                           // Equal numbers count as wrong too, hence >= and not >.
                                           return a.number >= b.number;
                                         }) == std::ranges::end(generalDirectives),
              "directive numbers ascend without repeats");
static_assert(std::ranges::all_of(generalDirectives,
                                  [](const CatalogueRow& r) {
                                    // The catalogue stores a default in a FixedText<20>, which
                                    // cuts longer text without a word, so an overlong default has
                                    // to be caught here. The Swapping default comes close with 19
                                    // characters. A default may be empty, but a name or a
                                    // description may not.
                                    return r.name.size() <= 20 && r.defaultText.size() <= 20 &&
                                           !r.name.empty() && !r.description.empty();
                                  }),
              "names and defaults fit their 20 characters");
// Other leading digits are allowed, as 4StartPath shows. Calling front() needs a name that is not
// empty, which the preceding assertion demands.
static_assert(std::ranges::none_of(generalDirectives,
                                   [](const CatalogueRow& r) { return r.name.front() == '2'; }),
              "a leading 2 marks the Secondary section in the file");
static_assert(std::ranges::all_of(generalDirectives,
                                  [](const CatalogueRow& r) {
                                    // Five digits are enough for the largest bound in the table,
                                    // 65535 of ListRowStart. CursorShape belongs to the second
                                    // case and keeps 0 digits in spite of its bounds.
                                    return IsNumberKind(r.kind) ? r.digits >= 1 && r.digits <= 5
                                                                : r.digits == 0;
                                  }),
              "only numbers have digits, 1 to 5");
static_assert(std::ranges::all_of(generalDirectives,
                                  [](const CatalogueRow& r) {
                                    // Kinds without bounds must hold zeros. For a Color directive
                                    // this is more than tidiness: the catalogue reuses the two
                                    // fields for the current foreground and background, so
                                    // BuildCatalogue starts both at 0.
                                    return HasBounds(r.kind) ? r.minValue <= r.maxValue
                                                             : r.minValue == 0 && r.maxValue == 0;
                                  }),
              "only numbers and cursor shapes have bounds");
// Catches a row numbered into one of the gaps between the groups, that is 30, 60, 83, 84 or 96, or
// beyond 119. Such a directive would have no page to appear on.
static_assert(std::ranges::all_of(generalDirectives,
                                  [](const CatalogueRow& r) { return GroupOf(r.number) != 0; }),
              "every directive is on a page");
// Works together with the two assertions on order and on pages. The numbers are distinct and each
// lies in a group, so once the group counts add up to the number of rows, no page can have a
// position without a directive.
static_assert(
    [] {
      size_t rows = 0;
      for (int g = 1; g <= GroupCount; ++g) {
        const DirectiveGroup& group = directiveGroups[g];
        // Labels and titles are padded with blanks to exactly 18 and 25 characters, the widths the
        // header states, so a changed text must be padded again. The size test comes first and
        // applies to each group, while the overlap test needs a predecessor and therefore starts
        // at group 2.
        if (group.count > PageRows || group.label.size() != 18 || group.title.size() != 25 ||
            (g > 1 &&
             group.offset < directiveGroups[g - 1].offset + directiveGroups[g - 1].count)) {
          return false;
        }
        // The sum is 29 + 29 + 22 + 11 + 23 = 114. Adding a general directive means raising the
        // count of its group as well, or the comparison with the table size fails.
        rows += static_cast<size_t>(group.count);
      }
      return rows == std::size(generalDirectives);
    }(),
    "the groups hold every directive once, in order, and fit a page");

// A plain search is enough because only the assertion below calls it, during compilation. An
// unknown number gives an empty name, which matches none of the expected ones.
constexpr std::string_view NameOfNumber(DirectiveNumber number) {
  for (const CatalogueRow& row : generalDirectives) {
    if (row.number == number) {
      return row.name;
    }
  }
  return {};
}
// Ties the constants of the header to the table. If BrightBG were moved from 85 to another number
// without changing BrightBGDirective, the build would stop here.
static_assert(NameOfNumber(BrightBGDirective) == "BrightBG" &&
                  NameOfNumber(ClearKeyMapDirective) == "ClearKeyMap" &&
                  NameOfNumber(ColorDirDirective) == "ColorDir" &&
                  NameOfNumber(FileCompletionDirective) == "FileCompletion",
              "the well-known numbers name their directives");

// Row index of each general directive number, -1 for a number without one.
constexpr std::array<int8_t, GeneralSlots> rowOfNumber = [] {
  std::array<int8_t, GeneralSlots> rows{};
  // Zero cannot mark an unused number, because index 0 is the row of directive 1.
  rows.fill(-1);
  for (size_t i = 0; i < std::size(generalDirectives); ++i) {
    // The last index is 113, which fits int8_t with its maximum of 127. The index falls behind the
    // number with each gap: directive 29 is at index 28, directive 31 at index 29 and directive
    // 119 at index 113. A table of more than 128 rows would need a wider type.
    rows[generalDirectives[i].number] = static_cast<int8_t>(i);
  }
  return rows;
}();

// Gives null for any number without a general directive: negative ones, 0, the gaps such as 30,
// slot 120 and all key directive numbers. DirectiveName, DirectiveDescription and RangeLabel use
// that null to go on or to give up.
const CatalogueRow* GeneralRow(DirectiveNumber number) {
  // The range tests must stay in front of the array access, since key directive numbers from 121
  // up lie outside rowOfNumber.
  if (number < 0 || number >= GeneralSlots || rowOfNumber[number] < 0) {
    return nullptr;
  }
  return &generalDirectives[rowOfNumber[number]];
}

// The key directive table's row of a number, through an index built on first use.
const KeyDirectiveRow* KeyRow(DirectiveNumber number) {
  // The index is filled once, on the first call, and the language makes that initialisation safe
  // between threads. It stores pointers and no copies, which is sound because the table behind
  // KeyDirectiveTable() is a constant that lives as long as the program.
  static const std::array<const KeyDirectiveRow*, DirectiveSlots> rows = [] {
    // The braces set each pointer to null, so a number the loop does not reach, such as 139 or
    // 160, reads as having no row.
    std::array<const KeyDirectiveRow*, DirectiveSlots> index{};
    for (const KeyDirectiveRow& row : KeyDirectiveTable()) {
      // Also keeps the two tables apart: a key directive below 121 would be hidden by the general
      // lookup, and one at 190 would collide with the free key row. The check is active only in
      // builds with assertions.
      assert(row.number >= GeneralSlots && row.number < EmptyKeySlot);
      index[row.number] = &row;
    }
    return index;
  }();
  // Besides the general numbers this turns away negative values and the free slot 190, so the
  // access below stays inside the array.
  if (number < GeneralSlots || number >= EmptyKeySlot) {
    return nullptr;
  }
  // May still be null, for example for 183 to 189, so callers have to test the result.
  return rows[number];
}

// The blanks at both ends belong to the text and are returned with it.
constexpr std::string_view EmptyKeySlotName = " < empty > ";

}  // namespace

// Makes the compile-time helper available to other source files, with the same results.
int DirectiveGroupOf(DirectiveNumber number) { return GroupOf(number); }

// Having static storage, it starts out with zeros: kind None, bounds 0 and empty defaults. It
// stays that way until BuildCatalogue runs.
DirectiveCatalogue catalogue;

// Writes only the slots that have a row in one of the tables. Unused numbers such as 30 or 120
// keep what they held, which is why the catalogue has to be cleared first.
void BuildCatalogue() {
  for (const CatalogueRow& row : generalDirectives) {
    catalogue.kind[row.number] = row.kind;
    catalogue.digits[row.number] = row.digits;
    // For Color directives this and the next line put 0 into the fields that later hold the
    // current colours, so a repeated call discards those colours.
    catalogue.minValue[row.number] = row.minValue;
    catalogue.maxValue[row.number] = row.maxValue;
    // Copies the characters into the fixed text, so later changes to the catalogue do not touch
    // the table.
    catalogue.defaultText[row.number] = row.defaultText;
  }
  // Key directives receive their default key text and nothing else. Their kind, digits and bounds
  // keep the values that clearing left.
  for (const KeyDirectiveRow& row : KeyDirectiveTable()) {
    catalogue.defaultText[row.number] = row.defaultKey;
  }
}

// Tries the general table, then the free slot, then the key table. The number ranges do not
// overlap, so at most one of them answers. The returned view refers to constant text and stays
// valid for the whole run.
std::string_view DirectiveName(DirectiveNumber number) {
  assert(number >= 0 && number < DirectiveSlots);
  if (const CatalogueRow* row = GeneralRow(number)) {
    return row->name;
  }
  // Needs its own test because KeyRow gives null for 190.
  if (number == EmptyKeySlot) {
    return EmptyKeySlotName;
  }
  if (const KeyDirectiveRow* row = KeyRow(number)) {
    return row->name;
  }
  return {};
}

// Follows the same path as DirectiveName but without a case for the free key row, so 190 has a
// name and an empty description.
std::string_view DirectiveDescription(DirectiveNumber number) {
  assert(number >= 0 && number < DirectiveSlots);
  if (const CatalogueRow* row = GeneralRow(number)) {
    return row->description;
  }
  if (const KeyDirectiveRow* row = KeyRow(number)) {
    return row->description;
  }
  return {};
}

// Reads the constant row and not the catalogue, where the bounds of a Color directive may have
// been replaced by colours. Key directives and unused numbers have no general row and get an empty
// label.
std::string RangeLabel(DirectiveNumber number) {
  assert(number >= 0 && number < DirectiveSlots);
  const CatalogueRow* row = GeneralRow(number);
  if (row == nullptr) {
    return {};
  }
  switch (row->kind) {
    case Number:
    case OptionalNumber:
      // Alias, with bounds 256 and 32767, becomes "(256 - 32767)". MaxLoadAddress becomes "(256 -
      // 768)", and the label does not mention that its value may also be empty.
      return "(" + std::to_string(row->minValue) + " - " + std::to_string(row->maxValue) + ")";
    case YesNo:
      return "(Yes/No)";
    case YesNoRegion:
      return "(Yes/No/1..8)";
    case Color:
      return "(0..15,0..15)";
    case YesNoAuto:
      return "(Yes/No/Auto)";
    // A fixed text, not built from the bounds: the rows also admit -1, which the label does not
    // show.
    case CursorShape:
      return "(0% - 100%)";
    case OnOff:
      return "(On/Off)";
    case EditMode:
      return "(Ins/Over)";
    case Separator:
      return "(,/./Auto)";
    case Level0to3:
      return "(0 - 3)";
    case Level0to2:
      return "(0 - 2)";
    // The label shortens First to Fst; the value itself is one of the words Off, First and Last.
    case OffFirstLast:
      return "(Off/Fst/Last)";
    // These kinds take free text or a form of their own, so there is no range to show. They are
    // listed one by one in place of a default case, which lets a compiler with switch warnings
    // report a new kind that is not handled.
    case None:
    case Character:
    case Text:
    case ColorDir:
    case FileCompletion:
      break;
  }
  return {};
}

}  // namespace zel
