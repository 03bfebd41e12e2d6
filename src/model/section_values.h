// The values of both sections, the current section, the modified flag, and the pure parts
// of the resets and of the section display (the screens add the drawing and console modes).
#pragma once

#include <cstddef>
#include <string_view>

#include "model/color_value.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/fixed_text.h"

namespace zel {

enum Section : int { Primary = 1, Secondary = 2 };

// The longest line the shell reads (ShellLineLimit), as a size.
constexpr size_t MaxLineLength = ShellLineLimit;
// A value is held whole up to the longest line.
constexpr size_t MaxValueLength = MaxLineLength;
// The width a value is drawn in, on the main screen and the listing; a longer value is held
// whole and drawn cut to it.
constexpr size_t ShownValueLength = 22;

// A value text and whether a line of the file or an editor stated it. Storing a text states
// it; SetUnstated stores a default that no line or editor gave. A stated value is written
// to the file even when its text equals the catalogue's default, because the shell's own
// default is not always the catalogue's.
class ValueText : public FixedText<MaxValueLength> {
 public:
  using FixedText::FixedText;
  ValueText& operator=(std::string_view text) {
    Assign(text);
    stated_ = true;
    return *this;
  }
  void SetUnstated(std::string_view text) {
    Assign(text);
    stated_ = false;
  }
  bool stated() const { return stated_; }
  // The beginning that fits the value's column on the screen.
  std::string_view shown() const { return view().substr(0, ShownValueLength); }

 private:
  bool stated_ = false;
};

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
// The whole model as a fresh process has it: ClearModel, then the key lists and the ColorDir
// tables in their initial state.
void ResetModel();

// One value of the section (number 0..120) to its default, unstated; a Color directive's
// fields to 7 on 0.
void ResetValue(int section, DirectiveNumber number);
// Every value 1..119 of the section to its default, unstated; Color fields to 7 on 0.
void ResetSectionValues(int section);
// A Color directive's colour fields (catalogue minValue, maxValue): the pair shown and edited.
void SetColorFields(DirectiveNumber number, ColorPair pair);
// The colour fields of every Color directive from the current section's value texts.
void ComputeColorFields();
// True when BrightBG of the current section is exactly "Yes".
bool BrightBGIsYes();

}  // namespace zel
