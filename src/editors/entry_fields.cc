// The in-place entry fields: bounded digits, free text, the cursor percentage picked with the
// arrow keys, and the single key press of a character directive.
#include "editors/entry_fields.h"

#include <algorithm>
#include <cstdint>

#include "console/key_codes.h"
#include "console/keys.h"
#include "console/text_memory.h"
#include "model/section_values.h"
#include "screen/screen_state.h"

namespace zel {

namespace {

constexpr TextAttribute FieldAttribute = 16;    // blue cells
constexpr TextAttribute TypedAttribute = 30;    // yellow on blue
constexpr TextAttribute PercentAttribute = 78;  // yellow on red
constexpr TextAttribute PromptAttribute = 15;   // white on black
constexpr TextAttribute ErasedAttribute = 0;    // black on black

// The blue field with the text typed so far over its first cells.
void DrawTypedField(int column, int row, int width, const std::string& typed) {
  WriteAt(column, row, std::string(width, ' '), FieldAttribute);
  if (!typed.empty()) {
    WriteAt(column, row, typed, TypedAttribute);
  }
}

// Backspace drops the last character, Esc empties the text; true when the key was one of them.
bool ApplyEditingKey(KeyCode key, std::string& typed) {
  if (key == ascii::Backspace) {
    if (!typed.empty()) {
      typed.pop_back();
    }
    return true;
  }
  if (key == ascii::Esc) {
    typed.clear();
    return true;
  }
  return false;
}

int DecimalValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
  }
  return value;
}

// The keys CharacterField does not take: every extended key and the characters with a
// meaning in the file's syntax.
bool IsRefusedCharacter(uint8_t c) {
  constexpr std::string_view refused{"\0;><, =\t", 8};
  return refused.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

void NumberField(int column, int row, int minValue, int maxValue, int digits) {
  ValueText& value = CurrentValue(groupBase + cursorRow);
  const ValueText previous = value;
  std::string typed;
  for (;;) {
    DrawTypedField(column, row, digits, typed);
    const KeyCode key = ReadKeyCode();
    if (key == ascii::Enter) {
      break;
    }
    if (ApplyEditingKey(key, typed)) {
      continue;
    }
    const uint8_t c = CharOf(key);
    if (c >= '0' && c <= '9' && static_cast<int>(typed.size()) < digits) {
      typed.push_back(static_cast<char>(c));
    }
  }
  const int number = DecimalValue(typed);
  if (typed.empty() || number < minValue || number > maxValue) {
    value = previous;
  } else {
    value = std::to_string(number);  // "0640" is stored as "640"
  }
  // A number entered states the value, even the one there was: the file then holds it.
  if (value != previous || value.stated() != previous.stated()) {
    modified = true;
  }
  WriteAt(column, row, std::string(7, ' '), ErasedAttribute);
}

std::string TextField(int column, int row, int width) {
  std::string typed;
  for (;;) {
    DrawTypedField(column, row, width, typed);
    const KeyCode key = ReadKeyCode();
    if (key == ascii::Enter) {
      return typed;
    }
    if (ApplyEditingKey(key, typed)) {
      continue;
    }
    // An extended key has 0 here and is refused with the blank and the control characters.
    const uint8_t c = CharOf(key);
    if (c > ' ' && c != ';' && static_cast<int>(typed.size()) < width) {
      typed.push_back(static_cast<char>(c));
    }
  }
}

std::string PercentField(std::string_view current, int column, int row) {
  int v = std::clamp(NumberDenoted(current), INT16_MIN, INT16_MAX);
  const auto draw = [&] {
    WriteAt(column, row, "    ", PercentAttribute);
    WriteAt(column, row, NumberToText(static_cast<int16_t>(v)), PercentAttribute);
  };
  draw();
  for (;;) {
    const KeyCode key = ReadKeyCode();
    const uint8_t scan = ScanOf(key);
    // Each step sees the result of the one before.
    if (scan == scan::Down && v < 1) {
      v = -1;
    }
    if (scan == scan::Down && v > 0) {
      v = (v - 1) / 10 * 10;
    }
    if (scan == scan::Up && v >= 0) {
      v = (v / 10 + 1) * 10;
    }
    if (scan == scan::Up && v == -1) {
      v = 0;
    }
    if (scan == scan::Right) {
      v = v + 1;
    }
    if (scan == scan::Left) {
      v = v - 1;
    }
    v = std::clamp(v, -1, 100);
    draw();
    if (key == ascii::Enter) {
      return NumberToText(static_cast<int16_t>(v));
    }
  }
}

std::string CharacterField(int column, int row) {
  WriteAt(column, row, "< press key >", PromptAttribute);
  uint8_t c = 0;
  do {
    c = CharOf(ReadKeyCodeWithCtrlZ());
  } while (IsRefusedCharacter(c));
  WriteAt(column, row, std::string(13, ' '), ErasedAttribute);
  if (c >= 1 && c <= 26) {
    return "Ctrl-" + std::string(1, static_cast<char>(c + 64));
  }
  if (c == 255) {
    return "255";  // the shell reads the code, and no name, for this character
  }
  if (c >= 'a' && c <= 'z') {
    c = static_cast<uint8_t>(c - 'a' + 'A');
  }
  return std::string(1, static_cast<char>(c));
}

}  // namespace zel
