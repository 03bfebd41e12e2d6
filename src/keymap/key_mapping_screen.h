// The key mapping screen (F5).
#pragma once

#include <string>

#include "model/directive_catalogue.h"
#include "model/key_directives.h"

namespace zel {

// Runs until F5; then draws the main screen and leaves commandKey at 63.
void RunKeyMappingScreen();
// The screen's options back to their initial state (start-up).
void ResetKeyMappingState();

// What the screen keeps from one visit to the next.
struct KeyMappingScreen {
  int activeWindow = 0;  // 0 directive window, 1 key list window
  int activeGroup = 1;   // 1..4
  int selection = 1;     // position of the selected directive within activeGroup
  int page = 0;          // 0..2, follows the list's cursor
};
extern KeyMappingScreen keyMappingScreen;

constexpr int DirectiveWindowActive = 0;
constexpr int KeyListWindowActive = 1;
constexpr int KeyRowsPerPage = 40;

// The directive selected in the directive window.
DirectiveNumber SelectedDirective();
// The page (0..2) that shows a key list row; row 0 is on the first page.
int PageOfRow(int row);

// Where a key list row of the current page stands: its name at (x, row), the "= " at x + 15,
// the key text from x + 17.
struct KeyRowPlace {
  int x;
  int row;
};
KeyRowPlace KeyRowPlaceOf(int listRow, int page);

// Page label, section label, [cursor/count], the 40 rows of the page, and the bottom and
// default lines of the row under the cursor.
void DrawKeyListContents();
// The bottom line shows this note instead of a description until the next key of the screen
// ("Ctrl-K is also DelToEnd").
void NoteOnBottomLine(std::string note);

// The four directive columns with the selection, its description (directive window active)
// and its default key.
void DrawDirectiveContents();

}  // namespace zel
