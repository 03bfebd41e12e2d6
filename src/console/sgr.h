// Attributes as the terminal is told them: one complete SGR sequence per attribute, and the
// renderer that sends the difference between the text memory and what the terminal shows.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/text_memory.h"

namespace zel {

enum class ColourDepth : uint8_t { Sixteen, TrueColour };

struct SgrStyle {
  ColourDepth depth = ColourDepth::Sixteen;
  BitSeven bitSeven = BitSeven::Blinking;
  bool linuxConsole = false;  // bright backgrounds through SGR 5 (the console's blink bit)
  friend bool operator==(const SgrStyle&, const SgrStyle&) = default;
};

// PC colour number to ANSI colour index (PC 1 blue is ANSI 4, PC 6 brown is ANSI 3).
constexpr int AnsiOfPc(int pc) { return (pc & 0b1010) | ((pc & 1) << 2) | ((pc >> 2) & 1); }

// The VGA palette, 0xRRGGBB, in PC order.
extern const std::array<uint32_t, 16> VgaPalette;

// "\x1b[0;...m" that sets exactly this attribute (reset, blink, foreground, background).
std::string SgrOf(TextAttribute attribute, const SgrStyle& style);

// Keeps what the terminal shows and writes only what changed.
class ScreenRenderer {
 public:
  explicit ScreenRenderer(SgrStyle style = {}) : style_(style) {}

  // The next Render repaints every cell (start, resize, resume).
  void Invalidate() { valid_ = false; }
  // A new colour depth repaints every cell; a new meaning of bit 7 only the cells that have it.
  void SetStyle(const SgrStyle& style);
  const SgrStyle& style() const { return style_; }

  // Appends to `out` the bytes that bring the terminal from what it shows to `cells`: cursor
  // moves only where a run of changed cells starts, SGR only where the attribute changes.
  void Render(const TextMemory& cells, std::string& out);

 private:
  void MoveTo(int index, std::string& out);

  SgrStyle style_;
  std::array<Cell, ScreenCells> shown_{};
  std::bitset<ScreenCells> stale_;  // shown, but no longer meaning what the terminal shows
  bool valid_ = false;
  int cursor_ = -1;     // cell index the terminal's cursor is at; -1 unknown
  int attribute_ = -1;  // attribute the terminal draws with; -1 unknown
};

}  // namespace zel
