// The fixed table of every directive the editor knows, indexed by directive number: kind of
// value, bounds, digits, default, INI name, description, range label, and the five groups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/fixed_text.h"

namespace zel {

// 0..190. 1..119 general directives, 121..182 key directives, 190 a free key row.
using DirectiveNumber = int;
constexpr int DirectiveSlots = 191;
constexpr int GeneralSlots = 121;  // value tables cover 0..120
constexpr DirectiveNumber EmptyKeySlot = 190;

enum class ValueKind : uint8_t {
  None = 0,
  Number = 1,
  YesNo = 2,
  YesNoRegion = 3,
  Color = 4,
  Character = 5,
  Text = 6,
  YesNoAuto = 7,
  CursorShape = 8,
  OnOff = 9,
  ColorDir = 10,
  EditMode = 11,
  OffFirstLast = 12,    // the three words Off, First, Last
  OptionalNumber = 13,  // a bounded number, or empty: no value stated, no line written
  Separator = 15,
  FileCompletion = 16,
  Level0to3 = 17,
  Level0to2 = 18,
};

// Per directive number. For a Color directive minValue and maxValue hold its current
// foreground and background colour instead of bounds.
struct DirectiveCatalogue {
  ValueKind kind[DirectiveSlots];
  uint8_t digits[DirectiveSlots];
  int32_t minValue[DirectiveSlots];  // 32 bits: the shell takes numbers up to 65535
  int32_t maxValue[DirectiveSlots];
  FixedText<20> defaultText[DirectiveSlots];
};

extern DirectiveCatalogue catalogue;

// Fills kind, digits, bounds and defaults of every general and key directive.
// Pre: the catalogue was cleared (ClearModel).
void BuildCatalogue();

// The INI name; empty for a number without a directive; " < empty > " for 190.
std::string_view DirectiveName(DirectiveNumber number);
// The one-line description; empty for numbers without one.
std::string_view DirectiveDescription(DirectiveNumber number);
// "(256 - 32767)", "(Yes/No)", ...; empty for kinds without a label and unused numbers.
std::string RangeLabel(DirectiveNumber number);

// The five pages of the main screen: row r of group g shows directive offset + r.
struct DirectiveGroup {
  std::string_view label;  // in the Group window, 18 characters
  std::string_view title;  // over the Configuration window, 25 characters
  int offset;
  int count;
};
constexpr int GroupCount = 5;
// Indexed 1..5; entry 0 is unused.
extern const DirectiveGroup directiveGroups[GroupCount + 1];
// The group (1..5) whose page shows directive number; 0 for a number on no page.
int DirectiveGroupOf(DirectiveNumber number);

// Well-known directive numbers.
constexpr DirectiveNumber BrightBGDirective = 85;
constexpr DirectiveNumber ColorDirDirective = 87;
constexpr DirectiveNumber FileCompletionDirective = 52;
constexpr DirectiveNumber ClearKeyMapDirective = 97;

}  // namespace zel
