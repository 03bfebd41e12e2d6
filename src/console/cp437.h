// Code page 437 as the terminal shows it (UTF-8) and as the keyboard types it.
#pragma once

#include <cstdint>
#include <string_view>

namespace zel {

// The Unicode character of each byte's glyph, 16 x 16.
extern const char16_t Cp437Unicode[256];

// The UTF-8 bytes the terminal is sent for a cell's byte: always a printable glyph, never a
// control character (0 and 255 show as a blank).
std::string_view GlyphUtf8(uint8_t byte);

// The byte of a typed character: printable ASCII as itself, 128..255 where the code page has
// the character (é is 130, the no-break space 255); -1 for any other.
int Cp437OfUnicode(char32_t c);

}  // namespace zel
