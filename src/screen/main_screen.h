// The main screen: background and frame, the Configuration window with the group page,
// the key legend, and the Group, Pri/Sec and About windows.
#pragma once

#include <string_view>

#include "console/text_memory.h"

namespace zel {

// The colour of a group's rows and tab: 13 for Initialization down to 9 for Advanced.
constexpr TextAttribute GroupColour(int group) { return static_cast<TextAttribute>(14 - group); }

void DrawMainScreen();
void DrawBackground();
// Also sets groupBase and groupCount for the group.
void DrawGroupPage(int group);
void DrawValueColumn(int group);
void DrawGroupTabs();
void DrawKeyLegend();
void DrawSectionBox();
void DrawAboutBox();
// The description line on row 50: blanks over columns 17..62 in light cyan on blue, then the
// text centred on column 39; a long description spills over the frame and what it leaves
// outside those columns stays. A note (a refusal, a warning) leaves nothing behind: where
// the last note reached beyond them, the frame's bottom line is drawn again first.
void DrawDescriptionText(std::string_view text, bool note = false);

}  // namespace zel
