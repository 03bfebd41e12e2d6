// Alt-U on the main screen: the newest change to the model taken back, shown on the section,
// group and row it was made on, and named on the description line.
#pragma once

#include <string>

namespace zel {

// Takes back the newest recorded change: its section becomes current, its directive's group
// is shown with the cursor on its row, the main screen is redrawn, and the description line
// says what was undone; with nothing recorded, the description line says so.
void UndoLastChange();

// The text the description line shows once instead of the description, then empty.
std::string TakeDescriptionNote();
// Gives the description line a note to show once, at the next key read of the main screen.
void NoteOnDescriptionLine(std::string note);

}  // namespace zel
