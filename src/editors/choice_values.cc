// The nine fixed cycles of the choice directives and the step from one word to the next.
#include "editors/choice_values.h"

#include <array>
#include <cassert>

namespace zel {

namespace {

struct ChoiceCycle {
  ValueKind kind;
  std::string_view emptyGives;
  std::string_view otherGives;
  // Each word is followed by its successor; the list ends at the first empty entry.
  std::array<std::string_view, 11> words;
};

// "Yes " (with its blank) and "YES" are no words of their cycle: at the next step they count
// as other text.
// clang-format off
constexpr ChoiceCycle choiceCycles[] = {
// kind                    empty gives   other gives   cycle
  {ValueKind::YesNo,       "Yes",        "Yes",        {"Yes", "No", "Yes"}},
  {ValueKind::YesNoAuto,   "YES",        "No",         {"Yes", "No", "Auto", "Yes "}},  // sic
  {ValueKind::YesNoRegion, "YES",        "Yes",        {"Yes", "No", "1", "2", "3", "4", "5", "6", "7", "8", "Yes"}},
  {ValueKind::OnOff,       "On",         "On",         {"On", "Off", "On"}},
  {ValueKind::EditMode,    "OverStrike", "OverStrike", {"OverStrike", "Insert", "OverStrike"}},
  {ValueKind::Separator,   "Auto",       "Auto",       {"Auto", ",", ".", "Auto"}},
  {ValueKind::Level0to3,   "0",          "0",          {"0", "1", "2", "3", "0"}},
  {ValueKind::Level0to2,   "0",          "0",          {"0", "1", "2", "0"}},
  {ValueKind::OffFirstLast, "Off",       "Off",        {"Off", "First", "Last", "Off"}},
};
// clang-format on

}  // namespace

std::string NextChoiceValue(ValueKind kind, std::string_view current) {
  for (const ChoiceCycle& cycle : choiceCycles) {
    if (cycle.kind != kind) {
      continue;
    }
    if (current.empty()) {
      return std::string(cycle.emptyGives);
    }
    for (size_t i = 0; i + 1 < cycle.words.size() && !cycle.words[i + 1].empty(); ++i) {
      if (cycle.words[i] == current) {
        return std::string(cycle.words[i + 1]);
      }
    }
    return std::string(cycle.otherGives);
  }
  assert(!"NextChoiceValue: not a choice kind");
  return std::string(current);
}

}  // namespace zel
