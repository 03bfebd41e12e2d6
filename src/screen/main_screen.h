// The main screen: background and frame, the Configuration window with the group page,
// the key legend, and the Group, Pri/Sec and About windows.
#pragma once

namespace zel {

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
