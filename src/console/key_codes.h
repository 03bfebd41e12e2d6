// The PC key codes the screens act on: BIOS scan codes of extended keys (the high byte of a
// KeyCode whose low byte is 0) and the characters of ordinary keys.
#pragma once

#include <cstdint>

namespace zel {

namespace scan {
constexpr uint8_t AltR = 19;
constexpr uint8_t AltU = 22;
constexpr uint8_t AltA = 30;
constexpr uint8_t AltS = 31;
constexpr uint8_t AltD = 32;
constexpr uint8_t AltH = 35;
constexpr uint8_t AltZ = 44;
constexpr uint8_t AltX = 45;
constexpr uint8_t F1 = 59;
constexpr uint8_t F5 = 63;
constexpr uint8_t F6 = 64;
constexpr uint8_t F7 = 65;
constexpr uint8_t F9 = 67;
constexpr uint8_t F10 = 68;
constexpr uint8_t Home = 71;
constexpr uint8_t Up = 72;
constexpr uint8_t PgUp = 73;
constexpr uint8_t Left = 75;
constexpr uint8_t Right = 77;
constexpr uint8_t End = 79;
constexpr uint8_t Down = 80;
constexpr uint8_t PgDn = 81;
constexpr uint8_t Ins = 82;
constexpr uint8_t Del = 83;
constexpr uint8_t ShiftF1 = 84;
constexpr uint8_t CtrlDel = 147;
}  // namespace scan

namespace ascii {
constexpr uint8_t Backspace = 8;
constexpr uint8_t Tab = 9;
constexpr uint8_t CtrlEnter = 10;
constexpr uint8_t Enter = 13;
constexpr uint8_t Esc = 27;
}  // namespace ascii

}  // namespace zel
