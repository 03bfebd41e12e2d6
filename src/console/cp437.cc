// Code page 437: the glyph of every byte, and the byte of a typed character.
#include "console/cp437.h"

#include <array>

namespace zel {

// Bytes 1..31 and 127 are the PC's display glyphs (smiley, card suits, arrows, house), not
// control characters; 0 is a blank and 255 the no-break space.
// clang-format off
const char16_t Cp437Unicode[256] = {
    /* 0x00 */ u'\u0020', u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022', u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    /* 0x10 */ u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8', u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC',
    /* 0x20 */ u'\u0020', u'\u0021', u'\u0022', u'\u0023', u'\u0024', u'\u0025', u'\u0026', u'\u0027', u'\u0028', u'\u0029', u'\u002A', u'\u002B', u'\u002C', u'\u002D', u'\u002E', u'\u002F',
    /* 0x30 */ u'\u0030', u'\u0031', u'\u0032', u'\u0033', u'\u0034', u'\u0035', u'\u0036', u'\u0037', u'\u0038', u'\u0039', u'\u003A', u'\u003B', u'\u003C', u'\u003D', u'\u003E', u'\u003F',
    /* 0x40 */ u'\u0040', u'\u0041', u'\u0042', u'\u0043', u'\u0044', u'\u0045', u'\u0046', u'\u0047', u'\u0048', u'\u0049', u'\u004A', u'\u004B', u'\u004C', u'\u004D', u'\u004E', u'\u004F',
    /* 0x50 */ u'\u0050', u'\u0051', u'\u0052', u'\u0053', u'\u0054', u'\u0055', u'\u0056', u'\u0057', u'\u0058', u'\u0059', u'\u005A', u'\u005B', u'\u005C', u'\u005D', u'\u005E', u'\u005F',
    /* 0x60 */ u'\u0060', u'\u0061', u'\u0062', u'\u0063', u'\u0064', u'\u0065', u'\u0066', u'\u0067', u'\u0068', u'\u0069', u'\u006A', u'\u006B', u'\u006C', u'\u006D', u'\u006E', u'\u006F',
    /* 0x70 */ u'\u0070', u'\u0071', u'\u0072', u'\u0073', u'\u0074', u'\u0075', u'\u0076', u'\u0077', u'\u0078', u'\u0079', u'\u007A', u'\u007B', u'\u007C', u'\u007D', u'\u007E', u'\u2302',
    /* 0x80 */ u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7', u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    /* 0x90 */ u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9', u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192',
    /* 0xA0 */ u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA', u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    /* 0xB0 */ u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556', u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    /* 0xC0 */ u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F', u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    /* 0xD0 */ u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B', u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    /* 0xE0 */ u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4', u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',
    /* 0xF0 */ u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248', u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0',
};
// clang-format on

namespace {

// The UTF-8 form of one glyph. The bytes are not zero-terminated, so length, 1 to 3 once encoded,
// says how many count; a single char16_t never needs a fourth.
struct GlyphBytes {
  char bytes[4];
  uint8_t length;
};

// Takes c as a whole code point. Surrogate halves would be encoded one by one, which is not valid
// UTF-8, so the table may hold only characters that fit one char16_t.
constexpr GlyphBytes EncodeGlyph(char16_t c) {
  GlyphBytes g{};
  if (c < 0x80) {
    g.bytes[0] = static_cast<char>(c);
    g.length = 1;
  } else if (c < 0x800) {
    // The upper five bits go behind the marker 0xC0 and the lower six behind 0x80: é, U+00E9,
    // gives 0xC3 0xA9.
    g.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    g.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    g.length = 2;
  } else {
    // Four, six and six bits: the full block U+2588 gives 0xE2 0x96 0x88.
    g.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    g.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    g.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    g.length = 3;
  }
  return g;
}

// Encoded once at start-up, so that drawing a cell costs only a lookup. Cp437Unicode is made of
// constants and is filled before this runs.
const std::array<GlyphBytes, 256> glyphs = [] {
  std::array<GlyphBytes, 256> table{};
  for (int b = 0; b < 256; ++b) {
    // The table keeps U+00A0 for 255 so that Cp437OfUnicode can find that byte; the swap to a
    // plain space is made here, for output only.
    table[b] = EncodeGlyph(b == 0 || b == 255 ? u' ' : Cp437Unicode[b]);
  }
  return table;
}();

}  // namespace

// The view points into the static table, so it stays valid after the call. A uint8_t cannot index
// past the 256 entries.
std::string_view GlyphUtf8(uint8_t byte) {
  const GlyphBytes& g = glyphs[byte];
  return {g.bytes, g.length};
}

int Cp437OfUnicode(char32_t c) {
  // 0x7F is left out because byte 127 is the house glyph; it and the control characters fall
  // through to the search, match nothing there and give -1.
  if (c >= 0x20 && c < 0x7F) {
    return static_cast<int>(c);
  }
  // Starts at 128 so that a typed U+263A gives -1 and not byte 1, which would read as a control
  // key. The match is exact: the micro sign U+00B5 gives 230, but the Greek mu U+03BC gives -1.
  for (int b = 128; b < 256; ++b) {
    if (Cp437Unicode[b] == c) {
      return b;
    }
  }
  return -1;
}

}  // namespace zel
