// The main screen's command loop, its key reader with the name column and description line.
#pragma once

namespace zel {

// One pass per command, for ever: value column, key read, the command's action.
[[noreturn]] void MainLoop();
// Reads keys, moving the cursor, until a key completes a command; commandKey and cursorRow
// then hold it. Alt-S and Alt-X are carried out in here.
void NavigateDirectiveList(int foreground, int background);
// The name column of the current group, in bands of three, the cursor row highlighted.
void DrawDirectiveRows(int foreground, int background);
// The description of the directive under the cursor, centred on row 50.
void DrawDescriptionLine();
// Enter: the editor of the directive under the cursor, chosen by its kind.
void EditDirectiveUnderCursor();

}  // namespace zel
