// The help texts of the key directives: one literal per screen line, padded to the width
// of its group, and the table from help index (directive number - 120) to text.
#include <algorithm>
#include <array>

#include "help/key_help.h"
#include "model/key_directives.h"

namespace zel {

namespace {

// clang-format off
constexpr std::string_view keyHelpBackspace[] = {
    " Backspace = Key (Bksp): Erases the           ",
    " character to the left of the cursor.         ",
};

// Each literal is one screen row, exactly 46 characters in this first group with a blank in front.
// A forgotten comma would join two literals into one of 92 characters, which the width check below
// rejects at compile time.
constexpr std::string_view keyHelpBeginLine[] = {
    " BeginLine = Key (Home): Puts the cursor      ",
    " on the first character of the line.          ",
};

constexpr std::string_view keyHelpDel[] = {
    " Del = Key (Del): Erases the character        ",
    " under the cursor.                            ",
};

constexpr std::string_view keyHelpDelToBeginning[] = {
    " DelToBeginning = Key (Ctrl-Home): Erases     ",
    " everything from the cursor back to the       ",
    " start of the line.                           ",
};

constexpr std::string_view keyHelpDelToEnd[] = {
    " DelToEnd = Key (Ctrl-End): Erases from       ",
    " the cursor to the end of the line.           ",
};

constexpr std::string_view keyHelpDelWordLeft[] = {
    " DelWordLeft = Key (Ctrl-L): Erases the       ",
    " word to the left of the cursor.              ",
};

// Two default keys stand in the heading because Ctrl-Bksp is tied to ClearKeyMap. The NextFile,
// PopFile and PrevFile texts carry the same remark for Tab, Ctrl-Tab and Shift-Tab, so a change to
// that rule touches all four.
constexpr std::string_view keyHelpDelWordRight[] = {
    " DelWordRight = Key (Ctrl-R,Ctrl-Bksp): The   ",
    " word to the right of the cursor is erased.   ",
    " Ctrl-Bksp is a default key that only         ",
    " ClearKeyMap removes, should it be needed     ",
    " for a keystroke alias.                       ",
};

// The row between the paragraphs is written out as 46 blanks. An empty literal would fail
// IsWellFormed, which wants the full width and a leading blank on every row.
constexpr std::string_view keyHelpDown[] = {
    " Down = Key (Down): Moves down one line in    ",
    " SELECT, in the history and directory         ",
    " history windows and in @SELECT windows;      ",
    " scrolls the text down one line in LIST.      ",
    "                                              ",
    " At the prompt the command history is         ",
    " walked by NextHistory, not by this key       ",
    " (see the command-line keys).                 ",
};

constexpr std::string_view keyHelpEndLine[] = {
    " EndLine = Key (End): Puts the cursor         ",
    " after the last character of the line.        ",
};

constexpr std::string_view keyHelpEraseLine[] = {
    " EraseLine = Key (Esc): Erases the whole      ",
    " line being edited.                           ",
};

constexpr std::string_view keyHelpExecLine[] = {
    " ExecLine = Key (Enter): Runs the command     ",
    " line, or accepts the line being typed.       ",
};

constexpr std::string_view keyHelpIns[] = {
    " Ins = Key (Ins): Switches between insert     ",
    " and overstrike mode while a line is edited.  ",
};

constexpr std::string_view keyHelpLeft[] = {
    " Left = Key (Left): Moves the cursor one      ",
    " character to the left on the input line.     ",
    " In LIST it scrolls the text 8 columns to     ",
    " the left; in the history, directory and      ",
    " @SELECT windows, 4 columns.                  ",
};

// The longest text, with 15 rows: ShowKeyHelp counts up from row 27 before each write, so it fills
// rows 28 to 42. NormalEditKey, NormalPopupKey and NormalListKey refer back here instead of
// repeating the explanation, so what is cut here is lost to them too.
constexpr std::string_view keyHelpNormalKey[] = {
    " NormalKey = Key: Takes the special meaning   ",
    " away from a general input key, so that it    ",
    " acts as an ordinary key.  It can then be     ",
    " bound to a keystroke alias, or its           ",
    " function given to another key.  For          ",
    " example the line                             ",
    "                                              ",
    "   NormalKey = Ctrl-End                       ",
    "                                              ",
    " frees Ctrl-End, the default key of           ",
    " DelToEnd; a line such as DelToEnd = F12      ",
    " gives that function a new key.  The same     ",
    " form serves the other groups: see            ",
    " NormalEditKey, NormalPopupKey and            ",
    " NormalListKey.                               ",
};

// Mirrors the text of Left: 8 columns in LIST, 4 in the windows. The two are separate literals, so
// a changed step must be edited in both.
constexpr std::string_view keyHelpRight[] = {
    " Right = Key (Right): Moves the cursor one    ",
    " character to the right on the input line.    ",
    " In LIST it scrolls the text 8 columns to     ",
    " the right; in the history, directory and     ",
    " @SELECT windows, 4 columns.                  ",
};

// Counterpart of the text of Down, pointing to PrevHistory where that one points to NextHistory.
// The arrow keys are defaults of both pairs, hence the paragraph that separates prompt from
// windows.
constexpr std::string_view keyHelpUp[] = {
    " Up = Key (Up): Moves up one line in          ",
    " SELECT, in the history and directory         ",
    " history windows and in @SELECT windows;      ",
    " scrolls the text up one line in LIST.        ",
    "                                              ",
    " At the prompt the command history is         ",
    " walked by PrevHistory, not by this key.      ",
};

constexpr std::string_view keyHelpWordLeft[] = {
    " WordLeft = Key (Ctrl-Left): Moves the        ",
    " cursor one word to the left.  In LIST it     ",
    " scrolls the text 40 columns to the left.     ",
};

constexpr std::string_view keyHelpWordRight[] = {
    " WordRight = Key (Ctrl-Right): Moves the      ",
    " cursor one word to the right.  In LIST it    ",
    " scrolls the text 40 columns to the right.    ",
};

// From here the rows are 49 characters wide, the width of the second group. Written from column 9,
// they cover columns 9 to 57. A text moved here from another group has to be padded anew.
constexpr std::string_view keyHelpAddFile[] = {
    " AddFile = Key (F10): During filename            ",
    " completion, keeps the name just completed and   ",
    " adds the next matching name after it.           ",
};

constexpr std::string_view keyHelpAliasExpand[] = {
    " AliasExpand = Key (Ctrl-F): Replaces every      ",
    " alias on the command line by its expansion,     ",
    " without running the line.                       ",
};

constexpr std::string_view keyHelpCommandEscape[] = {
    " CommandEscape = Key (Alt-255): The key pressed  ",
    " next goes into the line as it is, even one the  ",
    " line editor would act on, such as Tab.          ",
};

constexpr std::string_view keyHelpDelHistory[] = {
    " DelHistory = Key (Ctrl-D): Removes the history  ",
    " entry shown at the prompt from the list and     ",
    " shows the entry before it.                      ",
};

constexpr std::string_view keyHelpEndHistory[] = {
    " EndHistory = Key (Ctrl-E): Shows the newest     ",
    " entry of the command history.                   ",
};

// A text of a single row is still an array, so the table can hold it as a span of one line like
// the others. An array with no rows cannot be declared this way, and IsWellFormed would refuse an
// empty span as well.
constexpr std::string_view keyHelpHelp[] = {
    " Help = Key (F1): Starts the help system.        ",
};

constexpr std::string_view keyHelpLineToEnd[] = {
    " LineToEnd = Key (Ctrl-Enter): Copies the line   ",
    " at the prompt to the end of the command history ",
    " and then runs it.                               ",
};

constexpr std::string_view keyHelpLFNToggle[] = {
    " LFNToggle = Key (Ctrl-A): On drives with long   ",
    " filenames, switches filename completion between ",
    " long and short (8.3) names.                     ",
};

constexpr std::string_view keyHelpNextFile[] = {
    " NextFile = Key (F9, Tab): Completes the name    ",
    " at the cursor with the next matching file name. ",
    " Tab is a default key that only ClearKeyMap      ",
    " removes.                                        ",
};

constexpr std::string_view keyHelpNextHistory[] = {
    " NextHistory = Key (Down): Brings back the next  ",
    " (newer) command of the command history.         ",
};

// The example row is indented by three blanks; only the first character is checked to be a blank,
// so further indentation is free as long as the row keeps its 49 characters.
constexpr std::string_view keyHelpNormalEditKey[] = {
    " NormalEditKey = Key: Takes the special meaning  ",
    " away from a command-line editing key, so that   ",
    " at the prompt it acts as an ordinary key and    ",
    " can be bound to a keystroke alias.  Example:    ",
    "   NormalEditKey = F10                           ",
    " It works like NormalKey (see there).            ",
};

constexpr std::string_view keyHelpPopFile[] = {
    " PopFile = Key (F7,Ctrl-Tab): Opens the filename ",
    " completion window, which lists the names that   ",
    " match the text at the cursor for picking one.   ",
    "                                                 ",
    " Some systems cannot tell Ctrl-Tab from Tab; it  ",
    " is a default key that only ClearKeyMap removes. ",
};

constexpr std::string_view keyHelpPrevFile[] = {
    " PrevFile = Key (F8,Shift-Tab): Completes the    ",
    " name at the cursor with the previous matching   ",
    " file name.  Shift-Tab is a default key that     ",
    " only ClearKeyMap removes.                       ",
};

constexpr std::string_view keyHelpPrevHistory[] = {
    " PrevHistory = Key (Up): Brings back the         ",
    " previous (older) command of the history.        ",
};

constexpr std::string_view keyHelpSaveHistory[] = {
    " SaveHistory = Key (Ctrl-K): Puts the line at    ",
    " the prompt into the command history without     ",
    " running it, ready to be recalled later.         ",
};

// Stands after SaveHistory because its help index is 36, following 35. The texts are laid out by
// index, not by alphabet, which makes them easy to compare with the table.
constexpr std::string_view keyHelpHelpWord[] = {
    " HelpWord = Key (Ctrl-F1): Opens the help at     ",
    " the topic of the word at the cursor, for        ",
    " example a command's name in the middle of a     ",
    " line.                                           ",
};

constexpr std::string_view keyHelpRepeatFile[] = {
    " RepeatFile = Key (F12): Puts the file name of   ",
    " the previous filename completion at the cursor  ",
    " again, to use one name twice in a line.         ",
};

// First text of the third group, 47 characters a row. Its key, Ctrl-PgUp, is also the default of
// PopupWinBegin: this one applies at the prompt, the other inside an open popup window.
constexpr std::string_view keyHelpDirWinOpen[] = {
    " DirWinOpen = Key (Ctrl-PgUp): At the prompt,  ",
    " opens the directory history window, from      ",
    " which a directory can be picked.              ",
};

constexpr std::string_view keyHelpHistWinOpen[] = {
    " HistWinOpen = Key (PgUp): At the prompt,      ",
    " opens the command history window, from which  ",
    " an earlier command can be picked.             ",
};

constexpr std::string_view keyHelpNormalPopupKey[] = {
    " NormalPopupKey = Key: Takes the special       ",
    " meaning away from a key of the popup windows  ",
    " (history and directory), so it acts as an     ",
    " ordinary key there.  Works like NormalKey.    ",
};

constexpr std::string_view keyHelpPopupWinBegin[] = {
    " PopupWinBegin = Key (Ctrl-PgUp): Goes to the  ",
    " first line of the list in a popup window,     ",
    " such as the history windows.                  ",
};

// Ctrl-D is named for DelHistory as well; there it removes the entry shown at the prompt, here the
// line under the bar. The wording has to keep the two places apart.
constexpr std::string_view keyHelpPopupWinDel[] = {
    " PopupWinDel = Key (Ctrl-D): Removes the line  ",
    " under the bar from the command history or     ",
    " directory history window.                     ",
};

constexpr std::string_view keyHelpPopupWinEdit[] = {
    " PopupWinEdit = Key (Ctrl-Enter): Copies the   ",
    " line under the bar to the prompt for editing, ",
    " instead of running it.                        ",
};

constexpr std::string_view keyHelpPopupWinEnd[] = {
    " PopupWinEnd = Key (Ctrl-PgDn): Goes to the    ",
    " last line of the list in a popup window, such ",
    " as the history windows.                       ",
};

constexpr std::string_view keyHelpPopupWinExec[] = {
    " PopupWinExec = Key (Enter): Takes the line    ",
    " under the bar and closes the window.          ",
};

// The fourth group begins here, with rows of 48 characters.
constexpr std::string_view keyHelpListExit[] = {
    " ListExit = Key (Esc): Leaves the current file. ",
};

constexpr std::string_view keyHelpListFind[] = {
    " ListFind = Key (F): Asks for a text and looks  ",
    " for it forward from the current position.      ",
};

constexpr std::string_view keyHelpListFindReverse[] = {
    " ListFindReverse = Key (Ctrl-F): Asks for a     ",
    " text and looks for it backward.                ",
};

constexpr std::string_view keyHelpListHex[] = {
    " ListHex = Key (X): Switches the hexadecimal    ",
    " display of the file on or off.                 ",
};

// The first row uses all 48 characters and ends without a blank. That is allowed: a blank is
// required at the front of a row, not at its end.
constexpr std::string_view keyHelpListHighBit[] = {
    " ListHighBit = Key (H): Switches the option that",
    " clears the high bit of every character on or   ",
    " off; it helps with some word processor files.  ",
};

constexpr std::string_view keyHelpListInfo[] = {
    " ListInfo = Key (I): Shows information about    ",
    " the file being listed.                         ",
};

constexpr std::string_view keyHelpListNext[] = {
    " ListNext = Key (N): Looks for the next place   ",
    " where the search text occurs.                  ",
};

constexpr std::string_view keyHelpListPrevious[] = {
    " ListPrevious = Key (Ctrl-N): Looks for the     ",
    " previous place where the search text occurs.   ",
};

constexpr std::string_view keyHelpListPrint[] = {
    " ListPrint = Key (P): Prints the file on LPT1.  ",
};

constexpr std::string_view keyHelpListWrap[] = {
    " ListWrap = Key (W): Switches line wrapping on  ",
    " or off; with it on, long lines continue on the ",
    " next screen line at the right margin.          ",
};

constexpr std::string_view keyHelpNormalListKey[] = {
    " NormalListKey = Key: Takes the special meaning ",
    " away from a key of LIST, so that it acts as an ",
    " ordinary key there.  It works like NormalKey   ",
    " (see there).                                   ",
};

// Leaves the current file as ListExit does, but goes on to the next one, so the text has to say
// that it concerns a LIST of several files.
constexpr std::string_view keyHelpListContinue[] = {
    " ListContinue = Key (C): When LIST shows        ",
    " several files, leaves the current one and goes ",
    " on to the next.                                ",
};

// One entry of the source table, before it is spread out by index. The width is stated by hand and
// then checked against both the group and the rows, so a text filed under the wrong group stops
// the build.
struct KeyHelpRow {
  int helpIndex;
  int width;
  // A view of one of the arrays above, not a copy. Those arrays have static storage, so the span
  // stays valid for the whole run, also in the HelpText handed to callers.
  std::span<const std::string_view> lines;
};

// Sorted by help index, with gaps between the groups: 19, 20, 38 to 40, 49 and 50 have no row. A
// new text needs its row here and also changes the row count and the line total asserted below.
constexpr KeyHelpRow keyHelpRows[] = {
// index width  text
  { 1, 46,     keyHelpBackspace },
  { 2, 46,     keyHelpBeginLine },
  { 3, 46,     keyHelpDel },
  { 4, 46,     keyHelpDelToBeginning },
  { 5, 46,     keyHelpDelToEnd },
  { 6, 46,     keyHelpDelWordLeft },
  { 7, 46,     keyHelpDelWordRight },
  { 8, 46,     keyHelpDown },
  { 9, 46,     keyHelpEndLine },
  {10, 46,     keyHelpEraseLine },
  {11, 46,     keyHelpExecLine },
  {12, 46,     keyHelpIns },
  {13, 46,     keyHelpLeft },
  {14, 46,     keyHelpNormalKey },
  {15, 46,     keyHelpRight },
  {16, 46,     keyHelpUp },
  {17, 46,     keyHelpWordLeft },
  {18, 46,     keyHelpWordRight },
  {21, 49,     keyHelpAddFile },
  {22, 49,     keyHelpAliasExpand },
  {23, 49,     keyHelpCommandEscape },
  {24, 49,     keyHelpDelHistory },
  {25, 49,     keyHelpEndHistory },
  {26, 49,     keyHelpHelp },
  {27, 49,     keyHelpLineToEnd },
  {28, 49,     keyHelpLFNToggle },
  {29, 49,     keyHelpNextFile },
  {30, 49,     keyHelpNextHistory },
  {31, 49,     keyHelpNormalEditKey },
  {32, 49,     keyHelpPopFile },
  {33, 49,     keyHelpPrevFile },
  {34, 49,     keyHelpPrevHistory },
  {35, 49,     keyHelpSaveHistory },
  {36, 49,     keyHelpHelpWord },
  {37, 49,     keyHelpRepeatFile },
  {41, 47,     keyHelpDirWinOpen },
  {42, 47,     keyHelpHistWinOpen },
  {43, 47,     keyHelpNormalPopupKey },
  {44, 47,     keyHelpPopupWinBegin },
  {45, 47,     keyHelpPopupWinDel },
  {46, 47,     keyHelpPopupWinEdit },
  {47, 47,     keyHelpPopupWinEnd },
  {48, 47,     keyHelpPopupWinExec },
  {51, 48,     keyHelpListExit },
  {52, 48,     keyHelpListFind },
  {53, 48,     keyHelpListFindReverse },
  {54, 48,     keyHelpListHex },
  {55, 48,     keyHelpListHighBit },
  {56, 48,     keyHelpListInfo },
  {57, 48,     keyHelpListNext },
  {58, 48,     keyHelpListPrevious },
  {59, 48,     keyHelpListPrint },
  {60, 48,     keyHelpListWrap },
  {61, 48,     keyHelpNormalListKey },
  {62, 48,     keyHelpListContinue },
};
// clang-format on

constexpr int KeyHelpSlots = 63;  // help indexes 0..62

// The width of the lines of a key group: 46, 49, 47 and 48 for groups 1 to 4.
constexpr int groupWidth[KeyGroupCount + 1] = {0, 46, 49, 47, 48};
// Goes from help index to directive number to group to width. For index 21 that is directive 141,
// group 2, width 49. Group 0 gives width 0, which no row can satisfy, since each needs at least a
// leading blank.
constexpr int GroupWidth(int helpIndex) {
  return groupWidth[KeyGroupOf(KeyHelpDirective(helpIndex))];
}

// Sorting alone lets equal neighbours pass; a repeated index shows up in the line total further
// down.
static_assert(std::ranges::is_sorted(keyHelpRows, {}, &KeyHelpRow::helpIndex));
// The range test comes first, so GroupWidth is asked only about indexes from 1 to 62. The line
// check compares size(), which counts bytes: a character stored as several bytes would make a row
// too long even if it looks right on screen.
static_assert(std::ranges::all_of(keyHelpRows, [](const KeyHelpRow& r) {
  return r.helpIndex >= 1 && r.helpIndex < KeyHelpSlots && r.width == GroupWidth(r.helpIndex) &&
         IsWellFormed(r.width, r.lines);
}));
// 18 + 17 + 8 + 12 rows for the four groups. A text left out of the table would otherwise go
// unnoticed, because its index would merely return no lines.
static_assert(std::size(keyHelpRows) == 55);

// Built by a lambda that is called on the spot during compilation, so lookup needs no search and
// no setup at run time.
constexpr std::array<HelpText, KeyHelpSlots> helpByIndex = [] {
  // The braces give every slot width 0 and no lines. The 8 slots that no row fills, 63 less 55,
  // keep that state and serve as the answer for an index without help.
  std::array<HelpText, KeyHelpSlots> table{};
  for (const KeyHelpRow& r : keyHelpRows) {
    // A later row with the same index would replace the earlier one here.
    table[r.helpIndex] = {r.width, r.lines};
  }
  return table;
}();

// Counts the lines that arrived in the finished table, not those in the rows: 72 + 55 + 24 + 27
// for the four groups. If two rows shared an index, the lines of the overwritten one would be
// missing from the sum.
static_assert([] {
  size_t lines = 0;
  for (const HelpText& text : helpByIndex) {
    lines += text.lines.size();
  }
  return lines == 178;
}());

}  // namespace

// Returns a small copy whose span still points to the static texts, so the caller has nothing to
// free.
HelpText KeyHelpText(int helpIndex) {
  // Needed because the array access does not check its index. Both -1 and 63 end here, while 19
  // passes and finds an empty slot; the caller sees the same result, width 0 and no lines, and a
  // loop over it does nothing.
  if (helpIndex < 0 || helpIndex >= KeyHelpSlots) {
    return {};
  }
  return helpByIndex[helpIndex];
}

}  // namespace zel
