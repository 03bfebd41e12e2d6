// Attributes as the terminal is told them: the colours a cell needs, the attributes the
// terminal draws with, and the shortest SGR from the one to the other.
#pragma once

#include <array>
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
  // ED, EL and ECH fill with the current background colour (BCE), as in every terminal ZEL
  // knows but GNU screen.
  bool backgroundErase = true;
  friend bool operator==(const SgrStyle&, const SgrStyle&) = default;
};

// PC colour number to ANSI colour index (PC 1 blue is ANSI 4, PC 6 brown is ANSI 3).
constexpr int AnsiOfPc(int pc) { return (pc & 0b1010) | ((pc & 1) << 2) | ((pc >> 2) & 1); }

// The VGA palette, 0xRRGGBB, in PC order.
extern const std::array<uint32_t, 16> VgaPalette;

// The colours a cell needs on the terminal, in the terminal's terms. Foreground: ANSI 0..15 in
// 16 colours (8..15 bold on the Linux console), PC 0..15 in true colour; -1 for a blank, whose
// foreground never shows. Background: ANSI 0..15, on the Linux console 0..7 with blink for
// 8..15; PC 0..15 in true colour. Blink 0 or 1; -1 for a blank, except on the Linux console,
// where blink is the bright background.
struct Ink {
  int8_t foreground = -1;
  int8_t background = 0;
  int8_t blink = -1;
  friend bool operator==(const Ink&, const Ink&) = default;
};

// Code page 437 bytes that show as a blank: 0, the space and 255.
constexpr bool IsBlankGlyph(uint8_t character) {
  return character == ' ' || character == 0 || character == 255;
}

Ink InkOf(Cell cell, const SgrStyle& style);

// The attributes the terminal draws with; Unknown after SGR 0 (the terminal's own colours)
// and before anything was sent.
struct Pen {
  static constexpr int8_t Unknown = -2;
  int8_t foreground = Unknown;  // as in Ink
  int8_t background = Unknown;
  int8_t blink = Unknown;
  // The Linux console's intensity, which SGR 90..97 set and 30..37 keep: a dark foreground
  // after a bright one needs SGR 22 as well. Other terminals ignore it.
  int8_t bold = Unknown;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// Makes `pen` draw `ink` with the shortest SGR: only the parameters that change, or SGR 0 and
// what the ink needs when that is shorter. Appends it to `out` unless that is null; returns its
// length (0 when the pen draws the ink already).
size_t ChangePen(Pen& pen, const Ink& ink, const SgrStyle& style, std::string* out);

// The SGR that sets the ink from scratch: SGR 0, then what it needs.
std::string ResetSgr(Pen& pen, const Ink& ink, const SgrStyle& style);

// "\x1b[0;...m" that sets exactly this attribute (reset, blink, foreground, background).
std::string SgrOf(TextAttribute attribute, const SgrStyle& style);

}  // namespace zel
