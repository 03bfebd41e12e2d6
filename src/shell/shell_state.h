// The main screen's state: group, cursor row, remembered rows, the command of the last key
// read, the group page's base and count, the INI path and the start-up screen state.
#pragma once

#include <cstdint>

#include "model/fixed_text.h"

namespace zel {

extern uint16_t startupVideoMode;
extern int16_t startupScreenRows;
extern FixedText<255> iniPath;
extern int currentGroup;  // 1..5
extern int previousGroup;
extern int cursorRow;         // 1..groupCount, 0 after a command other than Enter
extern int rememberedRow[6];  // [1..5]
extern int commandKey;
extern int groupBase;  // set by DrawGroupPage
extern int groupCount;
extern FixedText<30> groupLabel[6];  // [1..5]

// Commands returned by the key reader (the key's scan code, but for Enter and Reset).
namespace command {
constexpr int Enter = 0;
constexpr int Reset = 99;
constexpr int ResetAll = 44;
constexpr int Help = 59;
constexpr int KeyMapping = 63;
constexpr int ColorDir = 64;
constexpr int Listing = 65;
constexpr int SwitchSection = 67;
constexpr int Redraw = 68;
constexpr int PreviousGroup = 75;
constexpr int NextGroup = 77;
}  // namespace command

// The five labels of the Group window.
void SetGroupLabels();

// Back to the state of a fresh process: group 1, rows 1, labels set.
void ResetShellState();

}  // namespace zel
