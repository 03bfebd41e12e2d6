// One key press as the PC keyboard's enhanced read delivers it, and the 16-bit key code
// that the standard read makes of it.
#pragma once

#include <cstdint>

namespace zel {

struct KeyStroke {
  uint8_t scanCode = 0;
  uint8_t charCode = 0;  // 0 for function and Alt keys, 224 for the grey cursor block
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// The break key: at a key prompt it ends the process.
constexpr KeyStroke CtrlC{46, 3};
// The suspend key: at a key prompt it stops the program as a job.
constexpr KeyStroke CtrlZ{44, 26};

// Ordinary key: its character in the low byte. Extended key: 0 low, scan code high.
using KeyCode = uint16_t;

constexpr uint8_t ScanOf(KeyCode code) { return static_cast<uint8_t>(code >> 8); }
constexpr uint8_t CharOf(KeyCode code) { return static_cast<uint8_t>(code & 0xFF); }

}  // namespace zel
