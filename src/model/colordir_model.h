// The ColorDir and FileCompletion texts of each section, and the parsed ColorDir groups.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/fixed_text.h"

namespace zel {

constexpr int MaxColorDirGroups = 35;
constexpr int MaxExtensions = 13;
constexpr int MaxColorDirText = 2048;
constexpr int MaxFileCompletionText = 1048;

// The longest line the shell reads: at a longer one it stops reading the whole file. So the
// ColorDir text a file can hold is what fits after "ColorDir = " on one line.
constexpr int ShellLineLimit = 511;
constexpr int ColorDirTextThatFits = ShellLineLimit - 11;

// An attribute keyword held in an extension slot as 255, 255 and its letter.
enum class AttributeMarker : uint8_t { Dirs, Rdonly, Archive, System, Hidden };

struct AttributeMarkerInfo {
  std::string_view keyword;  // "DIRS"
  char letter;               // 'd'
  std::string_view label;    // "-aD"
};
const AttributeMarkerInfo& MarkerInfo(AttributeMarker marker);
// Every marker, in the order the ColorDir screen's legend lists them.
constexpr AttributeMarker allMarkers[] = {AttributeMarker::Dirs, AttributeMarker::Rdonly,
                                          AttributeMarker::Archive, AttributeMarker::System,
                                          AttributeMarker::Hidden};
// The three characters a slot holds for the marker.
FixedText<3> MarkerSlot(AttributeMarker marker);

struct ColorDirGroup {
  FixedText<3> extensions[MaxExtensions + 1];  // slots 1..13; a free slot holds "   "
  int8_t extensionCount = 0;
  int8_t foreground = 7;
  int8_t background = 0;  // 0: no background written
};

struct ColorDirTable {
  int groupsInUse = 0;
  ColorDirGroup groups[MaxColorDirGroups + 1];  // groups 1..35; entry 0 unused
};

// [section], sections 1 and 2.
extern FixedText<MaxColorDirText> colorDirText[3];
extern FixedText<MaxFileCompletionText> fileCompletionText[3];
extern ColorDirTable colorDirTables[3];

// The first group in use other than `except` whose extensions hold `extension` (compared
// without regard to case; markers and free slots never match); 0 when none does.
int OtherGroupWithExtension(const ColorDirTable& table, std::string_view extension, int except);

// A free group: every slot free, 7 on 0.
void ResetGroup(ColorDirGroup& group);
// Both sections to the initial state: no groups, every slot free, 7 on 0, empty texts.
void InitColorDir();
// Rebuilds the section's table from its ColorDir text. Any text is accepted: a sixth colour
// word of a group is dropped, and a numeric colour outside 0..15 leaves the group at its
// initial 7 on 0.
void ParseColorDir(int section);
// Replaces the section's ColorDir text by the canonical text of its table ('EXE COM:12On 1;').
// Only whole groups are written: a group that would pass 2048 characters ends the text.
void BuildColorDir(int section);

}  // namespace zel
