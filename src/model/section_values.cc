// The values of both sections, the current section, the modified flag, and the parts of the
// resets and of the section display that touch only the model.
#include "model/section_values.h"

#include <cassert>
#include <climits>

#include "model/colordir_model.h"
#include "model/kept_lines.h"
#include "model/key_directives.h"
#include "model/undo_history.h"

namespace zel {

int currentSection = Primary;
bool modified = false;
ValueText sectionValues[3][GeneralSlots];

namespace {

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

}  // namespace

int NumberDenoted(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) {
    return 0;
  }
  int base = 10;
  bool negative = false;
  if (text[i] == '$') {
    base = 16;
    ++i;
  } else if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) {
    return 0;
  }
  // The magnitude saturates one past INT_MAX, so that INT_MIN stays reachable and every
  // longer run of digits clamps to the end of the range.
  constexpr long long Limit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) {
      return 0;
    }
    magnitude = magnitude * base + digit;
    if (magnitude > Limit) {
      magnitude = Limit;
    }
  }
  if (negative) {
    return static_cast<int>(-magnitude);
  }
  return static_cast<int>(magnitude < Limit ? magnitude : INT_MAX);
}

void ClearModel() {
  catalogue = DirectiveCatalogue{};
  for (auto& section : sectionValues) {
    for (ValueText& value : section) {
      value.SetUnstated("");
    }
  }
  keptLines.Clear();
  modified = false;
  currentSection = Primary;
  ClearUndoHistory();
}

void ResetModel() {
  ClearModel();
  InitKeyLists();
  InitColorDir();
}

void ResetValue(int section, DirectiveNumber number) {
  assert(section == Primary || section == Secondary);
  assert(number >= 0 && number < GeneralSlots);
  sectionValues[section][number].SetUnstated(catalogue.defaultText[number].view());
  if (catalogue.kind[number] == ValueKind::Color) {
    SetColorFields(number, ColorPair{});
  }
}

void SetColorFields(DirectiveNumber number, ColorPair pair) {
  catalogue.minValue[number] = pair.foreground;
  catalogue.maxValue[number] = pair.background;
}

void ResetSectionValues(int section) {
  for (DirectiveNumber n = 1; n < GeneralSlots - 1; ++n) {
    ResetValue(section, n);
  }
}

void ComputeColorFields() {
  for (DirectiveNumber n = 1; n < GeneralSlots - 1; ++n) {
    if (catalogue.kind[n] != ValueKind::Color) {
      continue;
    }
    SetColorFields(n, ColorPairOf(CurrentValue(n).view()));
  }
}

bool BrightBGIsYes() { return CurrentValue(BrightBGDirective) == "Yes"; }

}  // namespace zel
