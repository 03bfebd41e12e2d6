// A Color directive's value: its pair of colour numbers, the text a save writes for it, and
// the colour words the shell reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zel {

// Foreground and background colour numbers 0..15; a background of 8..15 blinks or is bright,
// as the console's background mode says.
struct ColorPair {
  int foreground = 7;
  int background = 0;
  friend bool operator==(const ColorPair&, const ColorPair&) = default;
};

// The value text of a pair: "7", "15 On 1". A black background is left out.
std::string ColorValueText(ColorPair pair);

// The pair a value text holds ("15 On 1" is 15 on 1, "7" is 7 on 0); a number that is no
// colour 0..15, and the empty text, count as 0.
ColorPair ColorPairOf(std::string_view valueText);

// The number of a colour word by its first three letters, upper case ("BLA" 0 ... "WHI" 7);
// -1 for any other word.
int ColorWordNumber(std::string_view word);

// A colour as the shell reads it: [Bright|Blink ...] fg [On [Bright] bg [Border [bc]]], each
// word by a unique prefix of its name in any case, separated by blanks, tabs or dashes; a
// colour is a name or a number 0..255 (digits as far as they go); a colour left out at the end
// is black. The screen attribute it gives, foreground | background * 16 | 128 for Blink, cut to
// a byte, as the pair that gives it. Nothing for a text the shell refuses. *border (if given)
// says whether a Border word was read: a border colour, which a pair does not hold.
std::optional<ColorPair> ReadColorWords(std::string_view raw, bool* border = nullptr);

}  // namespace zel
