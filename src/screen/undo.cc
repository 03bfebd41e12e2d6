// Alt-U on the main screen: the newest change taken back from the model's history, and the
// screen put where that change was made.
#include "screen/undo.h"

#include <string>
#include <utility>

#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "model/undo_history.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"
#include "screen/sections.h"

namespace zel {

namespace {

std::string descriptionNote;

// What the description line names: the directive, or the command of a change of no row.
std::string ChangeName(const Change& change) {
  switch (change.kind) {
    case ChangeKind::ResetAll:
      return "Reset All";
    case ChangeKind::KeyList:
      return "Key Mapping";
    default:
      return std::string(DirectiveName(change.number));
  }
}

// The cursor goes to the directive's row, in its group, remembered for the next key read.
void PointAtDirective(DirectiveNumber number) {
  if (const int g = DirectiveGroupOf(number)) {
    currentGroup = g;
    rememberedRow[g] = number - directiveGroups[g].offset;
  }
}

}  // namespace

void UndoLastChange() {
  Change taken;
  if (!TakeBackLastChange(taken)) {
    descriptionNote = "Nothing to undo";
    return;
  }
  modified = true;
  if (taken.section != currentSection) {
    SwitchSection();
  } else {
    ApplySectionDisplay();
  }
  PointAtDirective(taken.number);
  DrawMainScreen();
  descriptionNote = "Undone: " + ChangeName(taken);
}

std::string TakeDescriptionNote() { return std::exchange(descriptionNote, std::string()); }

void NoteOnDescriptionLine(std::string note) { descriptionNote = std::move(note); }

}  // namespace zel
