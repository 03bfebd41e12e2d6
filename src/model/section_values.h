// The values of both sections, the current section, the modified flag, and the pure parts
// of the resets and of the section display (the screens add the drawing and console modes).
#pragma once

#include <string_view>

#include "model/directive_catalogue.h"
#include "model/fixed_text.h"

namespace zel {

enum Section : int { Primary = 1, Secondary = 2 };

using ValueText = FixedText<22>;

extern int currentSection;  // 1 or 2
extern bool modified;
// [section][number], sections 1 and 2, numbers 0..120.
extern ValueText sectionValues[3][GeneralSlots];

inline ValueText& ValueOf(int section, DirectiveNumber number) {
  return sectionValues[section][number];
}
inline ValueText& CurrentValue(DirectiveNumber number) {
  return sectionValues[currentSection][number];
}

// The number a text denotes: leading blanks skipped, then an optional sign and decimal
// digits, or "$" and hexadecimal digits, must make up the rest; anything else is 0.
int NumberDenoted(std::string_view text);

// Start-up: every table of the configuration model back to zero and empty texts.
void ClearModel();

// One value of the section (number 0..120) to its default; a Color directive's fields to
// 7 on 0.
void ResetValue(int section, DirectiveNumber number);
// Every value 1..119 of the section to its default; Color fields to 7 on 0.
void ResetSectionValues(int section);
// The colour fields (catalogue minValue/maxValue) of every Color directive from the
// current section's value texts.
void ComputeColorFields();
// True when BrightBG of the current section is exactly "Yes".
bool BrightBGIsYes();

}  // namespace zel
