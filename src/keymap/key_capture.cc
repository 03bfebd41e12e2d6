// Key capture and typed key names for the rows of the key mapping screen's key list.
#include "keymap/key_capture.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/text_memory.h"
#include "editors/entry_fields.h"
#include "keymap/key_mapping_screen.h"
#include "model/key_directives.h"
#include "model/section_values.h"

namespace zel {

namespace {

// Gives a list row its key, either from one key press or from a typed field, for a new row or for
// the one under the cursor. Both ways show their input in the row's key cells, store a text only
// if it is not empty, note a clash with another directive, and then blank those cells. Adding
// leaves the final redraw to the screen's loop, while rekeying redraws the list itself.
constexpr std::string_view FreeKeyText = "          ";
constexpr int TypedKeyWidth = 10;
constexpr TextAttribute MarkedRow = 26;        // light green on blue
constexpr TextAttribute PressKeyPrompt = 143;  // white on black, blinking

void ShowPressKey(KeyRowPlace place) {
  WriteAt(place.x + 16, place.row, "<Press Key>", PressKeyPrompt);
}

// Erases the prompt or the typed field.
void ErasePrompt(KeyRowPlace place) { WriteAt(place.x + 16, place.row, std::string(11, ' '), 0); }

// The last used row becomes free again.
void TakeBackLastRow(KeyAssignmentList& list) {
  // Rows count from 1, so the count is also the index of the last row. It is blanked because the
  // list drawing also shows rows past the count.
  KeyAssignment& row = list.rows[list.count];
  row.directive = EmptyKeySlot;
  row.keyText = FreeKeyText;
  --list.count;
  --list.cursor;
}

// Says on the bottom line when the row's key is also another directive's.
void NoteKeyClash(const KeyAssignmentList& list, int row) {
  // The note is only stored here; a later draw of the bottom line shows it, and the next key
  // clears it.
  if (const std::optional<KeyClash> clash = FindKeyClash(list, row)) {
    NoteOnBottomLine(clash->key + " is also " + std::string(DirectiveName(clash->other)));
  }
}

}  // namespace

std::string CaptureKeyName() {
  const KeyStroke key = ReadKeyStroke();
  return KeyNameOf(key.scanCode, key.charCode);
}

void AddAssignment(KeyEntryMode mode) {
  KeyAssignmentList& list = keyLists[currentSection];
  if (list.count >= MaxKeyAssignments) {
    return;
  }
  const DirectiveNumber number = SelectedDirective();
  AppendAssignment(list, number, FreeKeyText);
  list.cursor = list.count;
  DrawKeyListContents();
  // Needs the draw above, which sets the page from the new cursor. Row 21 on page 0 lands at
  // column 45, row 28, so its prompt starts at column 61.
  const KeyRowPlace place = KeyRowPlaceOf(list.cursor, keyMappingScreen.page);
  WriteAt(place.x, place.row, DirectiveName(number), MarkedRow);
  KeyAssignment& row = list.rows[list.count];
  if (mode == KeyEntryMode::Capture) {
    ShowPressKey(place);
    row.keyText = CaptureKeyName();
    if (row.keyText.empty()) {
      TakeBackLastRow(list);
    } else {
      NoteKeyClash(list, list.count);
    }
    modified = true;
  } else {
    row.keyText = TextField(place.x + 17, place.row, TypedKeyWidth);
    if (row.keyText.empty()) {
      TakeBackLastRow(list);
    } else {
      NoteKeyClash(list, list.count);
      modified = true;
    }
  }
  ErasePrompt(place);
}

void RekeyAssignment(KeyEntryMode mode) {
  KeyAssignmentList& list = keyLists[currentSection];
  KeyAssignment& row = list.rows[list.cursor];
  const KeyRowPlace place = KeyRowPlaceOf(list.cursor, PageOfRow(list.cursor));
  if (mode == KeyEntryMode::Capture) {
    ShowPressKey(place);
    // Held apart from the row, so that a key without a name leaves the old text in place.
    const std::string name = CaptureKeyName();
    if (!name.empty()) {
      row.keyText = name;
      NoteKeyClash(list, list.cursor);
    }
    modified = true;
  } else {
    const std::string text = TextField(place.x + 17, place.row, TypedKeyWidth);
    if (!text.empty()) {
      row.keyText = text;
      NoteKeyClash(list, list.cursor);
      modified = true;
    }
  }
  ErasePrompt(place);
  // Brings back the key text that the prompt covered and the erasing blanked.
  DrawKeyListContents();
}

}  // namespace zel
