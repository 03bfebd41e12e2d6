// The key directive table, the four key groups, the per-section key assignment lists and the
// key-name table with KeyNameOf.
#include "model/key_directives.h"

#include <algorithm>
#include <vector>

#include "model/ascii.h"

namespace zel {

namespace {

// clang-format off
constexpr KeyDirectiveRow keyDirectives[] = {
// No.  name               grp description                                           default key
  {121, "Backspace",        1, "Deletes the character to the left of the cursor",      "Bksp"},
  {122, "BeginLine",        1, "Moves the cursor to the start of the line",            "Home"},
  {123, "Del",              1, "Deletes the character at the cursor",                  "Del"},
  {124, "DelToBeginning",   1, "Deletes from the cursor to the start of the line",     "Ctrl-Home"},
  {125, "DelToEnd",         1, "Deletes from the cursor to the end of the line",       "Ctrl-End"},
  {126, "DelWordLeft",      1, "Deletes the word to the left of the cursor",           "Ctrl-L"},
  {127, "DelWordRight",     1, "Deletes the word to the right of the cursor",          "Ctrl-R,Ctrl-Bksp"},
  {128, "Down",             1, "* Moves the cursor or scrolls the display down",       "Down"},
  {129, "EndLine",          1, "Moves the cursor to the end of the line",              "End"},
  {130, "EraseLine",        1, "Deletes the entire line",                              "Esc"},
  {131, "ExecLine",         1, "Executes or accepts a line",                           "Enter"},
  {132, "Ins",              1, "Toggles insert / overstrike mode",                     "Ins"},
  {133, "Left",             1, "* Moves the cursor or scrolls the display left",       "Left"},
  {134, "NormalKey",        1, "* Deassigns a key",                                    "<none>"},
  {135, "Right",            1, "* Moves the cursor or scrolls the display right",      "Right"},
  {136, "Up",               1, "* Moves the cursor or scrolls the display up",         "Up"},
  {137, "WordLeft",         1, "Moves the cursor left one word",                       "Ctrl-Left"},
  {138, "WordRight",        1, "Moves the cursor right one word",                      "Ctrl-Right"},
  {141, "AddFile",          2, "* Keeps filename completion entry and adds another",   "F10"},
  {142, "AliasExpand",      2, "Expand aliases without executing them",                "Ctrl-F"},
  {143, "CommandEscape",    2, "* Allows direct entry of a keystroke",                 "Alt-255"},
  {144, "DelHistory",       2, "Deletes a history list entry",                         "Ctrl-D"},
  {145, "EndHistory",       2, "Displays the last entry in the history list",          "Ctrl-E"},
  {146, "Help",             2, "Invokes this help system",                             "F1"},
  {147, "LineToEnd",        2, "Copies the current line to the end of the history",    "Ctrl-Enter"},
  {148, "LFNToggle",        2, "Switches filename completion between LFN and SFN",     "Ctrl-A"},
  {149, "NextFile",         2, "* Gets the next matching filename",                    "F9, Tab"},
  {150, "NextHistory",      2, "Recalls the next command from the history",            "Down"},
  {151, "NormalEditKey",    2, "* Deassigns a command-line editing key",               "<none>"},
  {152, "PopFile",          2, "* Opens the filename completion window",               "F7,Ctrl-Tab"},
  {153, "PrevFile",         2, "* Gets the previous matching filename",                "F8,Shift-Tab"},
  {154, "PrevHistory",      2, "Recalls the previous command from the history",        "Up"},
  {155, "SaveHistory",      2, "Saves the command line without executing it",          "Ctrl-K"},
  {156, "HelpWord",         2, "Shows help for the word at the cursor",                "Ctrl-F1"},
  {157, "RepeatFile",       2, "Repeats the previous file name",                       "F12"},
  {161, "DirWinOpen",       3, "Opens the directory history window",                   "Ctrl-PgUp"},
  {162, "HistWinOpen",      3, "Opens the command history window",                     "PgUp"},
  {163, "NormalPopupKey",   3, "* Deassigns a popup window key",                       "<none>"},
  {164, "PopupWinBegin",    3, "Moves to the first line of the popup window",          "Ctrl-PgUp"},
  {165, "PopupWinDel",      3, "Deletes a line from within the popup window",          "Ctrl-D"},
  {166, "PopupWinEdit",     3, "Moves a line from the popup window to the prompt",     "Ctrl-Enter"},
  {167, "PopupWinEnd",      3, "Moves to the last line of the popup window",           "Ctrl-PgDn"},
  {168, "PopupWinExec",     3, "Executes the selected line in the popup window",       "Enter"},
  {171, "ListExit",         4, "Exits the current file",                               "Esc"},
  {172, "ListFind",         4, "Prompts and searches for a string",                    "F"},
  {173, "ListFindReverse",  4, "Prompts and searches backward for a string",           "Ctrl-F"},
  {174, "ListHex",          4, "Toggles hexadecimal display mode",                     "X"},
  {175, "ListHighBit",      4, "Toggles LISTs \"strip high bit\" option",              "H"},  // sic
  {176, "ListInfo",         4, "Displays information about the current file",          "I"},
  {177, "ListNext",         4, "Finds the next matching string",                       "N"},
  {178, "ListPrevious",     4, "Finds the previous matching string",                   "Ctrl-N"},
  {179, "ListPrint",        4, "Prints the file on LPT1",                              "P"},
  {180, "ListWrap",         4, "Toggles LISTs wrap option",                            "W"},  // sic
  {181, "NormalListKey",    4, "* Deassigns a LIST key",                               "<none>"},
  {182, "ListContinue",     4, "Goes on to the next file",                             "C"},
};
// clang-format on

// clang-format off
constexpr KeyNameRow keyNames[] = {
    // Letters: Alt needs character 0, Ctrl the letter's control character.
    {"Alt-A", 30, 0}, {"Ctrl-A", 30, 1},
    {"Alt-B", 48, 0}, {"Ctrl-B", 48, 2},
    {"Alt-C", 46, 0}, {"Ctrl-C", 46, 3},
    {"Alt-D", 32, 0}, {"Ctrl-D", 32, 4},
    {"Alt-E", 18, 0}, {"Ctrl-E", 18, 5},
    {"Alt-F", 33, 0}, {"Ctrl-F", 33, 6},
    {"Alt-G", 34, 0}, {"Ctrl-G", 34, 7},
    {"Alt-H", 35, 0}, {"Ctrl-H", 35, 8},
    {"Alt-I", 23, 0}, {"Ctrl-I", 23, 9},
    {"Alt-J", 36, 0}, {"Ctrl-J", 36, 10},
    {"Alt-K", 37, 0}, {"Ctrl-K", 37, 11},
    {"Alt-L", 38, 0}, {"Ctrl-L", 38, 12},
    {"Alt-M", 50, 0}, {"Ctrl-M", 50, 13},
    {"Alt-N", 49, 0}, {"Ctrl-N", 49, 14},
    {"Alt-O", 24, 0}, {"Ctrl-O", 24, 15},
    {"Alt-P", 25, 0}, {"Ctrl-P", 25, 16},
    {"Alt-Q", 16, 0}, {"Ctrl-Q", 16, 17},
    {"Alt-R", 19, 0}, {"Ctrl-R", 19, 18},
    {"Alt-S", 31, 0}, {"Ctrl-S", 31, 19},
    {"Alt-T", 20, 0}, {"Ctrl-T", 20, 20},
    {"Alt-U", 22, 0}, {"Ctrl-U", 22, 21},
    {"Alt-V", 47, 0}, {"Ctrl-V", 47, 22},
    {"Alt-W", 17, 0}, {"Ctrl-W", 17, 23},
    {"Alt-X", 45, 0}, {"Ctrl-X", 45, 24},
    {"Alt-Y", 21, 0}, {"Ctrl-Y", 21, 25},
    {"Alt-Z", 44, 0}, {"Ctrl-Z", 44, 26},
    // Function keys, character 0: plain, Shift, Ctrl, Alt.
    {"F1",  59, 0},  {"Shift-F1",  84, 0},  {"Ctrl-F1",   94, 0}, {"Alt-F1",  104, 0},
    {"F2",  60, 0},  {"Shift-F2",  85, 0},  {"Ctrl-F2",   95, 0}, {"Alt-F2",  105, 0},
    {"F3",  61, 0},  {"Shift-F3",  86, 0},  {"Ctrl-F3",   96, 0}, {"Alt-F3",  106, 0},
    {"F4",  62, 0},  {"Shift-F4",  87, 0},  {"Ctrl-F4",   97, 0}, {"Alt-F4",  107, 0},
    {"F5",  63, 0},  {"Shift-F5",  88, 0},  {"Ctrl-F5",   98, 0}, {"Alt-F5",  108, 0},
    {"F6",  64, 0},  {"Shift-F6",  89, 0},  {"Ctrl-F6",   99, 0}, {"Alt-F6",  109, 0},
    {"F7",  65, 0},  {"Shift-F7",  90, 0},  {"Ctrl-F7",  100, 0}, {"Alt-F7",  110, 0},
    {"F8",  66, 0},  {"Shift-F8",  91, 0},  {"Ctrl-F8",  101, 0}, {"Alt-F8",  111, 0},
    {"F9",  67, 0},  {"Shift-F9",  92, 0},  {"Ctrl-F9",  102, 0}, {"Alt-F9",  112, 0},
    {"F10", 68, 0},  {"Shift-F10", 93, 0},  {"Ctrl-F10", 103, 0}, {"Alt-F10", 113, 0},
    {"F11", 133, 0}, {"Shift-F11", 135, 0}, {"Ctrl-F11", 137, 0}, {"Alt-F11", 139, 0},
    {"F12", 134, 0}, {"Shift-F12", 136, 0}, {"Ctrl-F12", 138, 0}, {"Alt-F12", 140, 0},
    // Alt digits, character 0.
    {"Alt-1", 120, 0}, {"Alt-2", 121, 0}, {"Alt-3", 122, 0}, {"Alt-4", 123, 0}, {"Alt-5", 124, 0},
    {"Alt-6", 125, 0}, {"Alt-7", 126, 0}, {"Alt-8", 127, 0}, {"Alt-9", 128, 0}, {"Alt-0", 129, 0},
    // Other keys; the grey cursor block delivers character 224.
    {"Esc",   1,  27},  {"Shift-Tab",  15,  0},
    {"Bksp",  14, 8},   {"Ctrl-Tab",   148, 0},
    {"Tab",   15, 9},   {"Ctrl-Bksp",  14,  127},
    {"Enter", 28, 13},  {"Ctrl-Enter", 28,  10},
    {"Up",    72, 224}, {"Ctrl-Left",  115, 224},
    {"Down",  80, 224}, {"Ctrl-Right", 116, 224},
    {"Left",  75, 224}, {"Ctrl-Home",  119, 224},
    {"Right", 77, 224}, {"Ctrl-End",   117, 224},
    {"PgUp",  73, 224}, {"Ctrl-PgUp",  132, 224},
    {"PgDn",  81, 224}, {"Ctrl-PgDn",  118, 224},
    {"Home",  71, 224}, {"Ctrl-Ins",   4,   0},   {"Ctrl-Ins", 146, 224},
    {"End",   79, 224}, {"Ctrl-Del",   6,   0},   {"Ctrl-Del", 147, 224},
    {"Ins",   82, 224}, {"Alt-Bksp",   14,  0},   {"Alt-Bksp", 8,   0},
    // The shell refuses the name Alt-255 and reads the code itself.
    {"Del",   83, 224}, {"255",        0,   255},
};
// clang-format on

constexpr bool NumbersAscendAndStayInTheirGroups() {
  for (size_t i = 0; i < std::size(keyDirectives); ++i) {
    const KeyDirectiveRow& row = keyDirectives[i];
    // The first row has no predecessor, so i > 0 must be tested before i - 1 is used. Rejecting
    // equal numbers as well gives each key directive its own slot in an index by number.
    if (i > 0 && row.number <= keyDirectives[i - 1].number) {
      return false;
    }
    // The group is checked before it serves as an index into keyGroups; the order of these
    // conditions matters. Groups count from 1, so 0 is refused.
    if (row.group < 1 || row.group > KeyGroupCount || row.number < keyGroups[row.group].first ||
        row.number > keyGroups[row.group].last) {
      return false;
    }
  }
  return true;
}

// KeyNameOf returns the first row that matches a pair of codes, so a second row with the same pair
// could never be found. Both codes must agree to count as a repeat: Tab (15, 9) and Ctrl-I (23, 9)
// share only the character and may stand side by side.
constexpr bool PairsAreDistinct() {
  for (size_t i = 0; i < std::size(keyNames); ++i) {
    // Starting after i compares each pair of rows once and never a row with itself.
    for (size_t j = i + 1; j < std::size(keyNames); ++j) {
      if (keyNames[i].scanCode == keyNames[j].scanCode &&
          keyNames[i].charCode == keyNames[j].charCode) {
        return false;
      }
    }
  }
  return true;
}

// A name's rows are adjacent, so the number of names is the number of name changes.
constexpr int DistinctNames() {
  int names = 0;
  for (size_t i = 0; i < std::size(keyNames); ++i) {
    // The first row always begins a name. The two rows of Ctrl-Ins, (4, 0) and (146, 224), follow
    // each other and add only one to the count.
    if (i == 0 || keyNames[i].name != keyNames[i - 1].name) {
      ++names;
    }
  }
  return names;
}

// Backs up the counting in DistinctNames, which would count a name twice if its rows were apart.
constexpr bool NameAppearsOnlyInOneRun() {
  for (size_t i = 0; i < std::size(keyNames); ++i) {
    // Skipping the direct neighbour permits a name with two adjacent rows. A run of three is
    // refused, because its first and third rows are two apart.
    for (size_t j = i + 2; j < std::size(keyNames); ++j) {
      if (keyNames[i].name == keyNames[j].name) {
        return false;
      }
    }
  }
  return true;
}

// The four groups contribute 18 + 17 + 8 + 12 rows. Adding a key directive means changing this
// number too.
static_assert(std::size(keyDirectives) == 55);
static_assert(NumbersAscendAndStayInTheirGroups());
// Passes over entry 0, as the group numbers start at 1, and ties each stored count to the width of
// its number range.
static_assert(std::ranges::all_of(keyGroups + 1, keyGroups + KeyGroupCount + 1,
                                  [](const KeyGroup& g) {
                                    return g.count == g.last - g.first + 1;
                                  }));
// The catalogue keeps a default key text in 20 characters and would cut a longer one, possibly in
// the middle of a key name. "Ctrl-R,Ctrl-Bksp" takes 16.
static_assert(std::ranges::all_of(keyDirectives, [](const KeyDirectiveRow& r) {
  return !r.name.empty() && r.name.size() <= 15 && r.defaultKey.size() <= 20;
}));
static_assert(std::size(keyNames) == 141);
// Three fewer than the rows, because Ctrl-Ins, Ctrl-Del and Alt-Bksp have two code pairs each.
static_assert(DistinctNames() == 138);
static_assert(NameAppearsOnlyInOneRun());
static_assert(PairsAreDistinct());
// The longest names, such as Ctrl-Enter and Ctrl-Right, use all 10 characters.
static_assert(std::ranges::all_of(keyNames, [](const KeyNameRow& r) {
  return !r.name.empty() && r.name.size() <= 10;
}));

}  // namespace

// Rows in each list are numbered from 1, so count is also the index of the last row in use, and
// row 0 is left alone by the functions below.
KeyAssignmentList keyLists[3];

// The span refers to the constant table, so it and pointers to its rows remain valid for the whole
// run. The rows come in ascending order of number.
std::span<const KeyDirectiveRow> KeyDirectiveTable() { return keyDirectives; }

// Overwrites all three lists with fresh ones, so assignments made earlier are lost.
void InitKeyLists() {
  for (KeyAssignmentList& list : keyLists) {
    list = KeyAssignmentList{};
  }
}

// Adds the row at the end without looking for repeats or clashes; FindKeyClash is the separate
// check for the latter. When the list is full nothing happens and nothing is reported, so a caller
// notices only by the unchanged count.
void AppendAssignment(KeyAssignmentList& list, DirectiveNumber directive,
                      std::string_view keyText) {
  if (list.count < 0 || list.count >= MaxKeyAssignments) {
    return;
  }
  // Raised before the row is written, since the first assignment belongs in rows[1]. The last
  // permitted one goes into rows[MaxKeyAssignments].
  ++list.count;
  list.rows[list.count].directive = directive;
  list.rows[list.count].keyText = keyText;
}

void DeleteAssignment(KeyAssignmentList& list, int row) {
  // A row outside 1 to count leaves the list as it was, which covers the empty list too. The last
  // condition keeps a damaged count from leading the copy past the array.
  if (row < 1 || row > list.count || list.count > MaxKeyAssignments) {
    return;
  }
  // Closes the gap by moving the later rows down by one. With count 5 and row 2, rows 3 to 5 move
  // to 2 to 4. The ranges overlap, which std::copy permits because the target begins before the
  // source. Deleting the last row copies nothing.
  std::copy(list.rows + row + 1, list.rows + list.count + 1, list.rows + row);
  // Clears the row that became free, which after the copy still holds a duplicate of its
  // neighbour. This must precede the decrement, as count still points to it.
  list.rows[list.count] = KeyAssignment{};
  --list.count;
}

// A name may occur in two adjacent rows, so a search by name that stops at the first hit sees only
// one of its code pairs.
std::span<const KeyNameRow> KeyNameTable() { return keyNames; }

std::string KeyNameOf(uint8_t scanCode, uint8_t charCode) {
  // The table goes first because it holds the named keys that the rules below would turn away or
  // spell as a number: Enter (28, 13) has a control character, and Ctrl-Bksp (14, 127) would come
  // out as "127".
  for (const KeyNameRow& row : keyNames) {
    if (row.scanCode == scanCode && row.charCode == charCode) {
      return std::string(row.name);
    }
  }
  // What is left must be a printing key to get a name. Scan code 71 with character 55 gives an
  // empty text, as does any control character the table does not list. Callers have to expect that
  // empty result.
  if (scanCode >= 58 || charCode <= 31) {
    return {};
  }
  // A letter is its name. Any other character is its code: the shell has no names for
  // punctuation, the blank or codes above 127, refuses 0 and @ alone, and reads a lone digit
  // 1..9 as the code it spells (1 is Ctrl-A), so '1' is written as 49.
  const char c = UpperAscii(static_cast<char>(charCode));
  // The letter is written as a capital whatever its case was, so scan code 30 with character 97
  // gives "A".
  if (c >= 'A' && c <= 'Z') {
    return std::string(1, c);
  }
  // Uses the original code and widens it to an int, so the result is decimal digits. A comma
  // becomes "44", which also keeps it from being taken for the separator in KeysOf.
  return std::to_string(charCode);
}

namespace {

// The keys of a key text: its comma-separated names, blanks around them dropped.
std::vector<std::string_view> KeysOf(std::string_view text) {
  // The views point into the given text, so they may be used only while that text exists
  // unchanged.
  std::vector<std::string_view> keys;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    std::string_view key = text.substr(0, comma);
    const size_t first = key.find_first_not_of(' ');
    // A piece that is empty or all blanks has no first character and is dropped, so "F9,, Tab"
    // yields just F9 and Tab.
    if (first != std::string_view::npos) {
      // For " Tab" the first character is at 1 and the last at 3, giving a length of 3. Only
      // blanks are trimmed.
      keys.push_back(key.substr(first, key.find_last_not_of(' ') - first + 1));
    }
    // Without the test for npos the last piece would never end the loop: npos + 1 wraps to 0, and
    // the same text would be read again.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return keys;
}

}  // namespace

// Reports the first clash only, going through the keys of the row in their order and, for each,
// through the list from row 1. The list is not changed. An invalid row number counts as having no
// clash.
std::optional<KeyClash> FindKeyClash(const KeyAssignmentList& list, int row) {
  if (row < 1 || row > list.count) {
    return std::nullopt;
  }
  const KeyAssignment& mine = list.rows[row];
  for (std::string_view key : KeysOf(mine.keyText)) {
    for (int r = 1; r <= list.count; ++r) {
      const KeyAssignment& other = list.rows[r];
      // Skips the row itself and also other rows of the same directive, which may repeat a key
      // without a conflict.
      if (other.directive == mine.directive) {
        continue;
      }
      for (std::string_view theirs : KeysOf(other.keyText)) {
        // Keys are compared by their spelling apart from letter case, so "ctrl-f" meets "Ctrl-F".
        if (EqualCaseBlind(key, theirs)) {
          // The key is copied in the spelling of the examined row, together with the directive
          // that also claims it. With "F8, Tab" in this row and "F9, Tab" under another directive,
          // the result names Tab and that other directive.
          return KeyClash{std::string(key), other.directive};
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace zel
