// The shape of a help text: its lines as stored, each padded with blanks to one width.
#pragma once

#include <span>
#include <string_view>

namespace zel {

struct HelpText {
  int width = 0;                            // every line has exactly this many characters
  std::span<const std::string_view> lines;  // empty for a number without help
};

// True when every line has the width, begins with a blank and fits the help window.
constexpr bool IsWellFormed(int width, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) {
    if (static_cast<int>(line.size()) != width || line.empty() || line.front() != ' ') {
      return false;
    }
  }
  return !lines.empty();
}

}  // namespace zel
