// The main screen: background and frame, the Configuration window with the group page,
// the key legend, and the Group, Pri/Sec and About windows.
#pragma once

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

}  // namespace zel
