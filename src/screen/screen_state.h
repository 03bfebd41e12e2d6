// The main screen's state: group, cursor row, remembered rows, the command of the last key
// read, the group page's base and count.
#pragma once

#include <cstdint>

#include "console/key_codes.h"
#include "model/fixed_text.h"

namespace zel {

extern int currentGroup;  // 1..5
extern int previousGroup;
extern int cursorRow;         // 1..groupCount, 0 after a command other than Enter
extern int rememberedRow[6];  // [1..5]
extern int commandKey;
extern int groupBase;  // set by DrawGroupPage
extern int groupCount;
extern FixedText<30> groupLabel[6];  // [1..5]

// Commands returned by the key reader: the key's scan code, but for Enter and Reset.
namespace command {
constexpr int Enter = 0;
constexpr int Reset = 99;
constexpr int ResetAll = scan::AltZ;
constexpr int Undo = scan::AltU;
constexpr int Help = scan::F1;
constexpr int KeyMapping = scan::F5;
constexpr int ColorDir = scan::F6;
constexpr int Listing = scan::F7;
constexpr int SwitchSection = scan::F9;
constexpr int Redraw = scan::F10;
constexpr int PreviousGroup = scan::Left;
constexpr int NextGroup = scan::Right;
}  // namespace command

// The five labels of the Group window.
void SetGroupLabels();

// Back to the state of a fresh process: group 1, rows 1, labels set.
void ResetScreenState();

}  // namespace zel
