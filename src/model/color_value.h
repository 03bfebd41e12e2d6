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

// A colour as a file states it, as the shell reads it: two numbers 0..15 ("11 On 1"), or the
// words [BRIght] [BLInk] fg ON [BRIght] bg [BORder bc], in any case, cut to three letters and
// separated by blanks, tabs or dashes. BRIght before the foreground adds 8 to it, BLInk or
// BRIght after ON adds 8 to the background; the border colour is not kept. Nothing for a
// blank text and for numbers outside 0..15.
std::optional<ColorPair> ReadColorWords(std::string_view raw);

}  // namespace zel
