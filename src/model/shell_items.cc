// The shell's item table, one row per item, and its rule for names and words: a whole name
// wins, else a prefix of exactly one.
#include "model/shell_items.h"

#include <algorithm>
#include <iterator>

#include "model/ascii.h"

namespace zel {
namespace {

using enum ParseType;

// The order of words in these lists matters, because MatchChoiceWord answers with a position: here
// "Yes" is 0 and "No" is 1. Exactly one blank stands between words, since a second blank in a row
// would count as an empty word and shift every position after it.
constexpr std::string_view YesNoWords = "Yes No";
// Shared by the UMB rows. "No" is 0 and "Yes" 1 here, the reverse of YesNoWords, so a position
// means something only together with its own list. The digits are matched as text, not as numbers:
// "1" is at position 2 and "8" at position 9, while "10" matches nothing.
constexpr std::string_view RegionWords = "No Yes 1 2 3 4 5 6 7 8";
// "Auto" at the front moves "Yes" to 1 and "No" to 2. The three words start with different
// letters, so a single letter such as "a" or "n" is enough to pick one.
constexpr std::string_view AutoWords = "Auto Yes No";

// clang-format off
constexpr ShellItem shellItems[] = {
// name                 type       choices                                       key
  {"4StartPath",        Path,      "",                                           false},
  {"Alias",             Unsigned,  "",                                           false},
  {"AmPm",              Choice,    AutoWords,                                    false},
  {"ANSI",              Choice,    AutoWords,                                    false},
  {"AppendToDir",       YesNo,     YesNoWords,                                   false},
  {"AutoExecParms",     String,    "",                                           false},
  {"AutoExecPath",      Path,      "",                                           false},
  {"BatchEcho",         YesNo,     YesNoWords,                                   false},
  {"BeepFreq",          Unsigned,  "",                                           false},
  {"BeepLength",        Unsigned,  "",                                           false},
  {"BrightBG",          YesNo,     YesNoWords,                                   false},
  {"CDDWinColors",      Colour,    "",                                           false},
  {"CDDWinHeight",      Unsigned,  "",                                           false},
  {"CDDWinLeft",        Unsigned,  "",                                           false},
  {"CDDWinTop",         Unsigned,  "",                                           false},
  {"CDDWinWidth",       Unsigned,  "",                                           false},
  {"ChangeTitle",       YesNo,     YesNoWords,                                   false},
  {"ClearKeyMap",       Procedure, "",                                           false},
  {"ColorDir",          String,    "",                                           false},
  {"CommandSep",        Character, "",                                           false},
  {"CompleteHidden",    YesNo,     YesNoWords,                                   false},
  {"CopyEA",            YesNo,     YesNoWords,                                   false},
  {"CopyPrompt",        YesNo,     YesNoWords,                                   false},
  {"CritFail",          YesNo,     YesNoWords,                                   false},
  {"CursorIns",         Signed,    "",                                           false},
  {"CursorOver",        Signed,    "",                                           false},
  {"Debug",             Unsigned,  "",                                           false},
  {"DecimalChar",       Choice,    ". , Auto",                                   false},
  {"DescriptionMax",    Unsigned,  "",                                           false},
  {"DescriptionName",   String,    "",                                           false},
  {"Descriptions",      YesNo,     YesNoWords,                                   false},
  {"DirHistory",        Unsigned,  "",                                           false},
  {"DiskReset",         YesNo,     YesNoWords,                                   false},
  {"DRSets",            YesNo,     YesNoWords,                                   false},
  {"DVCleanup",         YesNo,     YesNoWords,                                   false},
  {"EditMode",          Choice,    "Overstrike Insert InitOverstrike InitInsert", false},
  {"EnvFree",           Unsigned,  "",                                           false},
  {"Environment",       Unsigned,  "",                                           false},
  {"EscapeChar",        Character, "",                                           false},
  {"EvalMax",           Unsigned,  "",                                           false},
  {"EvalMin",           Unsigned,  "",                                           false},
  {"FileCompletion",    String,    "",                                           false},
  {"FineSwap",          YesNo,     YesNoWords,                                   false},
  {"FullINT2E",         YesNo,     YesNoWords,                                   false},
  {"Function",          Unsigned,  "",                                           false},
  {"FuzzyCD",           Unsigned,  "",                                           false},
  {"HelpOptions",       String,    "",                                           false},
  {"HelpPath",          Path,      "",                                           false},
  {"HistCopy",          YesNo,     YesNoWords,                                   false},
  {"HistDups",          Choice,    "Off First Last",                             false},
  {"History",           Unsigned,  "",                                           false},
  {"HistLogName",       Path,      "",                                           false},
  {"HistLogOn",         YesNo,     YesNoWords,                                   false},
  {"HistMin",           Unsigned,  "",                                           false},
  {"HistMove",          YesNo,     YesNoWords,                                   false},
  {"HistWrap",          YesNo,     YesNoWords,                                   false},
  {"Include",           Procedure, "",                                           false},
  {"Inherit",           YesNo,     YesNoWords,                                   false},
  {"INIQuery",          YesNo,     YesNoWords,                                   false},
  {"InputColors",       Colour,    "",                                           false},
  {"InstallPath",       Path,      "",                                           false},
  {"LineInput",         YesNo,     YesNoWords,                                   false},
  {"ListboxBarColors",  Colour,    "",                                           false},
  {"ListColors",        Colour,    "",                                           false},
  {"ListRowStart",      Unsigned,  "",                                           false},
  {"ListStatBarColors", Colour,    "",                                           false},
  {"LocalAliases",      YesNo,     YesNoWords,                                   false},
  {"LocalDirHistory",   YesNo,     YesNoWords,                                   false},
  {"LocalFunctions",    YesNo,     YesNoWords,                                   false},
  {"LocalHistory",      YesNo,     YesNoWords,                                   false},
  {"LogErrors",         YesNo,     YesNoWords,                                   false},
  {"LogName",           Path,      "",                                           false},
  {"LogOn",             YesNo,     YesNoWords,                                   false},
  {"MaxLoadAddress",    Unsigned,  "",                                           false},
  {"MessageServer",     YesNo,     YesNoWords,                                   false},
  {"Mouse",             Choice,    AutoWords,                                    false},
  {"NetwareNames",      YesNo,     YesNoWords,                                   false},
  {"NextINIFile",       String,    "",                                           false},
  {"NoClobber",         YesNo,     YesNoWords,                                   false},
  {"OutputBIOS",        YesNo,     YesNoWords,                                   false},
  {"ParameterChar",     Character, "",                                           false},
  {"PathExt",           YesNo,     YesNoWords,                                   false},
  {"PauseOnError",      YesNo,     YesNoWords,                                   false},
  {"PopupWinColors",    Colour,    "",                                           false},
  {"PopupWinHeight",    Unsigned,  "",                                           false},
  {"PopupWinLeft",      Unsigned,  "",                                           false},
  {"PopupWinTop",       Unsigned,  "",                                           false},
  {"PopupWinWidth",     Unsigned,  "",                                           false},
  {"Printer",           String,    "",                                           false},
  {"Reduce",            YesNo,     YesNoWords,                                   false},
  {"ReserveTPA",        YesNo,     YesNoWords,                                   false},
  {"RexxPath",          Path,      "",                                           false},
  {"ScreenColumns",     Unsigned,  "",                                           false},
  {"ScreenRows",        Unsigned,  "",                                           false},
  {"SDFlush",           YesNo,     YesNoWords,                                   false},
  {"SelectColors",      Colour,    "",                                           false},
  {"SelectStatBarColors", Colour,  "",                                           false},
  {"StackSize",         Unsigned,  "",                                           false},
  {"StdColors",         Colour,    "",                                           false},
  {"Swapping",          String,    "",                                           false},
  {"SwapReopen",        YesNo,     YesNoWords,                                   false},
  {"TabStops",          Unsigned,  "",                                           false},
  {"ThousandsChar",     Choice,    ". , Auto",                                   false},
  {"TreePath",          Path,      "",                                           false},
  {"UMBAlias",          Choice,    RegionWords,                                  false},
  {"UMBDirHistory",     Choice,    RegionWords,                                  false},
  {"UMBEnvironment",    Choice,    RegionWords,                                  false},
  {"UMBFunction",       Choice,    RegionWords,                                  false},
  {"UMBHistory",        Choice,    RegionWords,                                  false},
  {"UMBLoad",           Choice,    RegionWords,                                  false},
  {"UniqueSwapName",    YesNo,     YesNoWords,                                   false},
  {"UnixPaths",         YesNo,     YesNoWords,                                   false},
  {"UpperCase",         YesNo,     YesNoWords,                                   false},
  {"Win95LFN",          YesNo,     YesNoWords,                                   false},
  {"Win95SFNSearch",    YesNo,     YesNoWords,                                   false},

  {"AddFile",           Key,       "",                                           true},
  {"AliasExpand",       Key,       "",                                           true},
  {"Backspace",         Key,       "",                                           true},
  {"BeginLine",         Key,       "",                                           true},
  {"CommandEscape",     Key,       "",                                           true},
  {"Del",               Key,       "",                                           true},
  {"DelHistory",        Key,       "",                                           true},
  {"DelToBeginning",    Key,       "",                                           true},
  {"DelToEnd",          Key,       "",                                           true},
  {"DelWordLeft",       Key,       "",                                           true},
  {"DelWordRight",      Key,       "",                                           true},
  {"DirWinOpen",        Key,       "",                                           true},
  {"Down",              Key,       "",                                           true},
  {"EndHistory",        Key,       "",                                           true},
  {"EndLine",           Key,       "",                                           true},
  {"EraseLine",         Key,       "",                                           true},
  {"ExecLine",          Key,       "",                                           true},
  {"Help",              Key,       "",                                           true},
  {"HelpWord",          Key,       "",                                           true},
  {"HistWinOpen",       Key,       "",                                           true},
  {"Ins",               Key,       "",                                           true},
  {"Left",              Key,       "",                                           true},
  {"LFNToggle",         Key,       "",                                           true},
  {"LineToEnd",         Key,       "",                                           true},
  {"ListContinue",      Key,       "",                                           true},
  {"ListExit",          Key,       "",                                           true},
  {"ListFind",          Key,       "",                                           true},
  {"ListFindReverse",   Key,       "",                                           true},
  {"ListHex",           Key,       "",                                           true},
  {"ListHighBit",       Key,       "",                                           true},
  {"ListInfo",          Key,       "",                                           true},
  {"ListNext",          Key,       "",                                           true},
  {"ListPrevious",      Key,       "",                                           true},
  {"ListPrint",         Key,       "",                                           true},
  {"ListWrap",          Key,       "",                                           true},
  {"NextFile",          Key,       "",                                           true},
  {"NextHistory",       Key,       "",                                           true},
  {"NormalEditKey",     Key,       "",                                           true},
  {"NormalKey",         Key,       "",                                           true},
  {"NormalListKey",     Key,       "",                                           true},
  {"NormalPopupKey",    Key,       "",                                           true},
  {"PopFile",           Key,       "",                                           true},
  {"PopupWinBegin",     Key,       "",                                           true},
  {"PopupWinDel",       Key,       "",                                           true},
  {"PopupWinEdit",      Key,       "",                                           true},
  {"PopupWinEnd",       Key,       "",                                           true},
  {"PopupWinExec",      Key,       "",                                           true},
  {"PrevFile",          Key,       "",                                           true},
  {"PrevHistory",       Key,       "",                                           true},
  {"RepeatFile",        Key,       "",                                           true},
  {"Right",             Key,       "",                                           true},
  {"SaveHistory",       Key,       "",                                           true},
  {"Up",                Key,       "",                                           true},
  {"WordLeft",          Key,       "",                                           true},
  {"WordRight",         Key,       "",                                           true},
};
// clang-format on

static_assert(std::size(shellItems) == 115 + 55, "the shell's 115 general and 55 key items");
// Together with the total above, this fixes the number of general rows too: 170 rows less 55 with
// the key flag leaves 115. Adding or removing an item means changing the numbers in both checks.
// Only the flags are counted; the order of the rows is not checked.
static_assert(std::ranges::count_if(shellItems, [](const ShellItem& i) { return i.key; }) == 55,
              "55 key items");
// Ties the type column to the choices column. A choice row without words could accept no value at
// all, since MatchChoiceWord finds nothing in an empty list, and words on a row of another type
// would suggest a restriction that its type does not have.
static_assert(std::ranges::all_of(shellItems,
                                  [](const ShellItem& i) {
                                    // Comparing the two conditions with == checks both directions
                                    // at once: a Choice or YesNo row with an empty list gives true
                                    // == false and fails, and so does a Path row that has words,
                                    // as false == true.
                                    return (i.type == Choice || i.type == YesNo) ==
                                           !i.choices.empty();
                                  }),
              "choice items, and only they, have words");

// The arguments are not interchangeable: text is the full name or word from a table, prefix is
// what was typed. An empty prefix fits every text, which is why both matching functions below turn
// empty input away before they get here.
constexpr bool StartsCaseBlind(std::string_view text, std::string_view prefix) {
  // The length test comes first so that the piece cut from text has exactly the prefix's length.
  // With "BrightBG" and "bri" the comparison is "Bri" against "bri", which holds; with "Up" and
  // "Upper" the first test already fails.
  return prefix.size() <= text.size() && EqualCaseBlind(text.substr(0, prefix.size()), prefix);
}

// The lambda is called on the spot, so the whole comparison runs during compilation and a repeated
// name stops the build. The check matters because MatchShellItem returns at the first whole match:
// a second row of the same name could never be reached by name. General and key items share one
// name space, so a key item may not reuse a general item's name either.
static_assert(
    [] {
      for (const ShellItem& a : shellItems) {
        for (const ShellItem& b : shellItems) {
          // The address test skips the pairing of a row with itself, which would otherwise always
          // count as a repeat. Names that differ only in case are repeats too, as the lookup does
          // not tell them apart. One name being the beginning of another is allowed, as with
          // "Alias" and "AliasExpand".
          if (&a != &b && EqualCaseBlind(a.name, b.name)) {
            return false;
          }
        }
      }
      return true;
    }(),
    "no name twice");

}  // namespace

// The span views the constant table itself, so it and pointers to its rows stay valid for the
// whole run. General items come first, then the key items.
std::span<const ShellItem> ShellItemTable() { return shellItems; }

// Looks through general and key items alike in one pass, so a short name can be ambiguous between
// the two kinds. The item pointer in the result points into the static table; the caller does not
// own it. It must be checked before use, since an ambiguous name yields a null pointer.
ItemMatch MatchShellItem(std::string_view name) {
  ItemMatch match;
  // Without this test an empty name would be a prefix of all 170 rows and be reported as ambiguous
  // instead of as no match.
  if (name.empty()) {
    return match;
  }
  int prefixes = 0;
  // The loop does not stop at a second prefix match, because a whole match may still follow.
  // "Help" first meets "HelpOptions" and "HelpPath" among the general items, and only later the
  // key item "Help" itself.
  for (const ShellItem& item : shellItems) {
    if (EqualCaseBlind(item.name, name)) {
      // Drops whatever prefixes were counted so far. "Ins" has already counted "InstallPath" when
      // it reaches the key item "Ins", and still gets that item, marked as a whole match and not
      // as ambiguous.
      return {&item, true, false};
    }
    // The count goes up only when the prefix test holds, because && skips its right side
    // otherwise. The first such row is remembered; later ones only raise the count.
    if (StartsCaseBlind(item.name, name) && prefixes++ == 0) {
      match.item = &item;
    }
  }
  // match still points to the first candidate here, so a fresh result without an item is returned,
  // lest a caller take that candidate for the answer. "Log" ends up here with three prefixes:
  // "LogErrors", "LogName" and "LogOn".
  if (prefixes > 1) {
    return {nullptr, false, true};
  }
  // Reached with a count of 0 or 1. "Bri" has counted only "BrightBG" and returns that row,
  // without the whole-name mark; a name that begins no item returns the result as it was first
  // constructed.
  return match;
}

// Returns the zero-based position of the word in a blank-separated list, or -1. Unlike
// MatchShellItem it does not tell an unknown word from an ambiguous one: both give -1.
int MatchChoiceWord(std::string_view choices, std::string_view word) {
  // An empty word is a prefix of every listed word, so in a list of a single word it would be
  // taken for that word.
  if (word.empty()) {
    return -1;
  }
  int found = -1;
  int prefixes = 0;
  int index = 0;
  // The step of the loop advances only the position; i is moved on at the end of the body. An
  // empty list skips the loop and gives -1.
  for (size_t i = 0; i < choices.size(); ++index) {
    // After the last word find returns npos, which min cuts down to the length of the list. In
    // "Yes No" the first word ends at 3 and the second, starting at 4, ends at 6.
    const size_t end = std::min(choices.find(' ', i), choices.size());
    const std::string_view listed = choices.substr(i, end - i);
    // A whole word wins over any prefixes counted before or still to come. In a list such as "On
    // Once", "on" would otherwise count twice and be refused.
    if (EqualCaseBlind(listed, word)) {
      return index;
    }
    // Position of the first candidate only; whether it stands is decided after the loop, once the
    // other words have been counted.
    if (StartsCaseBlind(listed, word) && prefixes++ == 0) {
      found = index;
    }
    // Steps over the blank. After the last word this goes one past the length, 7 for "Yes No",
    // which ends the loop.
    i = end + 1;
  }
  // found holds the first candidate even when there are several, so the count decides. In the
  // EditMode list "ins" fits only "Insert" and gives 1, while "init" fits both "InitOverstrike"
  // and "InitInsert" and gives -1.
  return prefixes == 1 ? found : -1;
}

}  // namespace zel
