// The key codes the editors' key loops act on.
#pragma once

#include <cstdint>

#include "console/key_stroke.h"

namespace zel::editor_keys {

constexpr KeyCode Enter = 13;
constexpr KeyCode Esc = 27;
constexpr KeyCode Backspace = 8;
constexpr uint8_t UpScan = 72;
constexpr uint8_t DownScan = 80;
constexpr uint8_t LeftScan = 75;
constexpr uint8_t RightScan = 77;

}  // namespace zel::editor_keys
