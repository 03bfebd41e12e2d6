// A Color directive's value text and the colour words of a file.
#include "model/color_value.h"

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

std::optional<ColorPair> ReadColorWords(std::string_view raw) {
  // [BRI] [BLI] fg ON [BRI] bg BOR bc: eight words at most that mean anything.
  constexpr int WordCount = 8;
  FixedText<3> words[WordCount];
  int count = 0;
  std::string current;
  for (size_t i = 0; i <= raw.size() && count < WordCount; ++i) {
    if (i == raw.size() || IsSeparator(raw[i])) {
      if (!current.empty()) {
        words[count++] = current;
        current.clear();
      }
    } else if (current.size() < 3) {
      current += UpperAscii(raw[i]);
    }
  }
  if (count == 0) {
    return std::nullopt;
  }
  ColorPair pair{0, 0};
  const std::string_view first = words[0];
  if (first[0] >= '0' && first[0] <= '9') {
    pair.foreground = NumberDenoted(first);
    pair.background = count > 2 ? NumberDenoted(words[2]) : 0;
    if (pair.foreground < 0 || pair.foreground > 15 || pair.background < 0 ||
        pair.background > 15) {
      return std::nullopt;
    }
    return pair;
  }
  int bright = 0;
  int blink = 0;
  bool on = false;
  for (int w = 0; w < count; ++w) {
    const std::string_view word = words[w];
    if (word[0] <= '9') {
      continue;
    }
    if (word == "BOR") {
      break;  // the border colour, which a text screen does not have
    }
    const int color = ColorWordNumber(word);
    if (word == "BRI") {
      (on ? blink : bright) = 8;
    } else if (word == "BLI") {
      blink = 8;
    } else if (word == "ON") {
      on = true;
    } else if (color >= 0) {
      (on ? pair.background : pair.foreground) = (on ? blink : bright) + color;
    }
  }
  return pair;
}

}  // namespace zel
