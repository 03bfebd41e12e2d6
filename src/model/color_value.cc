// A Color directive's value text and the colour words of a file.
#include "model/color_value.h"

#include <initializer_list>
#include <vector>

#include "model/ascii.h"
#include "model/fixed_text.h"
#include "model/section_values.h"

namespace zel {

namespace {

constexpr std::string_view OnWord = " On ";

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '-'; }

}  // namespace

std::string ColorValueText(ColorPair pair) {
  std::string text = std::to_string(pair.foreground);
  if (pair.background != 0) {
    text += OnWord;
    text += std::to_string(pair.background);
  }
  return text;
}

ColorPair ColorPairOf(std::string_view valueText) {
  const auto colour = [](std::string_view text) {
    const int number = NumberDenoted(text);
    return number >= 0 && number <= 15 ? number : 0;
  };
  const size_t on = valueText.find(OnWord);
  if (on == std::string_view::npos) {
    return {colour(valueText), 0};
  }
  return {colour(valueText.substr(0, on)), colour(valueText.substr(on + OnWord.size()))};
}

int ColorWordNumber(std::string_view word) {
  // clang-format off
  constexpr std::string_view colorWords[] = {"BLA", "BLU", "GRE", "CYA", "RED", "MAG", "YEL", "WHI"};
  // clang-format on
  for (int i = 0; i < 8; ++i) {
    if (word == colorWords[i]) {
      return i;
    }
  }
  return -1;
}

namespace {

// The words of a colour text, split at blanks, tabs and dashes.
std::vector<std::string_view> ColourWords(std::string_view raw) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < raw.size()) {
    while (i < raw.size() && IsSeparator(raw[i])) {
      ++i;
    }
    const size_t start = i;
    while (i < raw.size() && !IsSeparator(raw[i])) {
      ++i;
    }
    if (i > start) {
      words.push_back(raw.substr(start, i - start));
    }
  }
  return words;
}

// Whether the word is a prefix of exactly one of the names, letter case aside; its index.
int UniquePrefixOf(std::string_view word, std::initializer_list<std::string_view> names) {
  int found = -1;
  int count = 0;
  int index = 0;
  for (std::string_view name : names) {
    if (word.size() <= name.size() && EqualCaseBlind(word, name.substr(0, word.size()))) {
      found = index;
      ++count;
    }
    ++index;
  }
  return count == 1 ? found : -1;
}

constexpr int NoColour = -1;

// A colour at words[at]: digits as far as they go (0..255), or a colour name by a unique
// prefix. NoColour for any other word; 0 past the last word, where the colour may be left out.
int ColourAt(const std::vector<std::string_view>& words, size_t& at) {
  if (at == words.size()) {
    return 0;
  }
  const std::string_view word = words[at++];
  if (word[0] >= '0' && word[0] <= '9') {
    int value = 0;
    for (size_t i = 0; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
      value = value * 10 + (word[i] - '0');
      if (value > 255) {
        return NoColour;
      }
    }
    return value;
  }
  return UniquePrefixOf(word,
                        {"Black", "Blue", "Green", "Cyan", "Red", "Magenta", "Yellow", "White"});
}

bool WordIs(const std::vector<std::string_view>& words, size_t at, std::string_view name) {
  return at < words.size() && UniquePrefixOf(words[at], {name}) == 0;
}

}  // namespace

std::optional<ColorPair> ReadColorWords(std::string_view raw, bool* border) {
  const std::vector<std::string_view> words = ColourWords(raw);
  if (words.empty()) {
    return std::nullopt;
  }
  size_t at = 0;
  int bright = 0;
  int blink = 0;
  // Before the foreground, Bright and Blink in any order and number.
  for (; at < words.size(); ++at) {
    const int word = UniquePrefixOf(words[at], {"Bright", "Blink"});
    if (word < 0) {
      break;
    }
    (word == 0 ? bright : blink) = word == 0 ? 8 : 0x80;
  }
  int foreground = ColourAt(words, at);
  int background = 0;
  bool hasBorder = false;
  if (foreground != NoColour && WordIs(words, at, "On")) {
    ++at;
    const int backBright = WordIs(words, at, "Bright") ? 8 : 0;
    at += backBright != 0;
    background = ColourAt(words, at);
    background = background == NoColour ? NoColour : background | backBright;
    if (background != NoColour && WordIs(words, at, "Border")) {
      hasBorder = true;
      ++at;
      if (at < words.size() && ColourAt(words, at) == NoColour) {
        return std::nullopt;
      }
    }
  }
  if (foreground == NoColour || background == NoColour || at != words.size()) {
    return std::nullopt;
  }
  if (border) {
    *border = hasBorder;
  }
  const int attribute = ((foreground | bright) | background << 4 | blink) & 0xFF;
  return ColorPair{attribute & 15, attribute >> 4};
}

}  // namespace zel
