// The in-place entry fields: bounded digits, free text, the cursor percentage picked with the
// arrow keys, and the single key press of a character directive.
#include "editors/entry_fields.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "console/key_codes.h"
#include "console/keys.h"
#include "console/text_memory.h"
#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"
#include "screen/undo.h"

namespace zel {

namespace {

constexpr TextAttribute FieldAttribute = 16;    // blue cells
constexpr TextAttribute TypedAttribute = 30;    // yellow on blue
constexpr TextAttribute PercentAttribute = 78;  // yellow on red
constexpr TextAttribute PromptAttribute = 15;   // white on black
constexpr TextAttribute ErasedAttribute = 0;    // black on black
constexpr TextAttribute MarkerAttribute = 15;   // white on black, beside the field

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

// How a refusal names a character: "Blank", "Tab", "Ctrl-A", or the character in quotes.
std::string RefusedName(uint8_t c) {
  if (c == ' ') {
    return "Blank";
  }
  if (c == ascii::Tab) {
    return "Tab";
  }
  if (c < ' ') {
    return "Ctrl-" + std::string(1, static_cast<char>(c + 64));
  }
  if (c == 127) {
    return "Ctrl-Bksp";
  }
  return "\"" + std::string(1, static_cast<char>(c)) + "\"";
}

// The directive under the main screen's cursor.
DirectiveNumber FieldDirective() { return groupBase + cursorRow; }

// A refusal on the description line until the next key of the field.
class FieldNotes {
 public:
  explicit FieldNotes(bool active) : active_(active) {}
  void Say(const std::string& note) {
    if (active_) {
      DrawDescriptionText(note, true);
      shown_ = true;
    }
  }
  // At every key: the directive's description comes back.
  void NextKey() {
    if (shown_) {
      DrawDescriptionText(DirectiveDescription(FieldDirective()));
      shown_ = false;
    }
  }

 private:
  bool active_;
  bool shown_ = false;
};

// "Environment: 160 to 32767", what a number field accepts.
std::string BoundsNote(DirectiveNumber n, int minValue, int maxValue) {
  return std::string(DirectiveName(n)) + ": " + std::to_string(minValue) + " to " +
         std::to_string(maxValue);
}

// The text of a text field, its insertion point and the first character the field shows.
struct FieldText {
  std::string text;
  size_t point = 0;
  size_t first = 0;
  bool overstrike = false;
};

// Scrolls so that the insertion point stands on one of the `width` cells, and shows no
// empty cells at the end while characters are hidden at the front.
void KeepPointShown(FieldText& f, size_t width) {
  if (f.point < f.first) {
    f.first = f.point;
  }
  if (f.point >= f.first + width) {
    f.first = f.point - width + 1;
  }
  const size_t cells = f.text.size() + 1;  // the characters and the cell after the last
  if (f.first > 0 && cells - f.first < width) {
    f.first = cells > width ? cells - width : 0;
  }
}

// The movement and deletion keys of a text field; true when the key was one of them.
bool ApplyFieldKey(KeyCode key, FieldText& f) {
  if (key == ascii::Backspace) {
    if (f.point > 0) {
      f.text.erase(--f.point, 1);
    }
    return true;
  }
  if (key == ascii::Esc) {
    f.text.clear();
    f.point = 0;
    f.first = 0;
    return true;
  }
  if (CharOf(key) != 0) {
    return false;
  }
  switch (ScanOf(key)) {
    case scan::Left:
      f.point -= f.point > 0 ? 1 : 0;
      return true;
    case scan::Right:
      f.point += f.point < f.text.size() ? 1 : 0;
      return true;
    case scan::Home:
      f.point = 0;
      return true;
    case scan::End:
      f.point = f.text.size();
      return true;
    case scan::Del:
      if (f.point < f.text.size()) {
        f.text.erase(f.point, 1);
      }
      return true;
    case scan::Ins:
      f.overstrike = !f.overstrike;
      return true;
    default:
      return false;
  }
}

// Types c at the insertion point; false when the text is full.
bool TypeInto(FieldText& f, char c, size_t maxLength) {
  if (f.overstrike && f.point < f.text.size()) {
    f.text[f.point++] = c;
    return true;
  }
  if (f.text.size() >= maxLength) {
    return false;
  }
  f.text.insert(f.point++, 1, c);
  return true;
}

// The cells beside a field that can scroll, which show whether characters are hidden
// before or after the shown part; what they showed before comes back when the field closes.
class ScrollMarkers {
 public:
  ScrollMarkers(int column, int row, int width, bool scrolls)
      : column_(column), row_(row), width_(width), scrolls_(scrolls) {
    if (scrolls_) {
      before_ = CellAt(column_ - 1);
      after_ = CellAt(column_ + width_);
    }
  }
  ~ScrollMarkers() {
    if (scrolls_) {
      Put(column_ - 1, before_);
      Put(column_ + width_, after_);
    }
  }
  ScrollMarkers(const ScrollMarkers&) = delete;
  ScrollMarkers& operator=(const ScrollMarkers&) = delete;

  void Draw(const FieldText& f) const {
    if (!scrolls_) {
      return;
    }
    const bool hiddenBefore = f.first > 0;
    const bool hiddenAfter = f.text.size() > f.first + static_cast<size_t>(width_);
    WriteAt(column_ - 1, row_, std::string(1, hiddenBefore ? glyph::PointerLeft : ' '),
            MarkerAttribute);
    WriteAt(column_ + width_, row_, std::string(1, hiddenAfter ? glyph::PointerRight : ' '),
            MarkerAttribute);
  }

 private:
  Cell CellAt(int column) const {
    return column >= 1 && column <= ScreenColumns ? Screen().At(column, row_) : Cell{};
  }
  void Put(int column, Cell cell) const {
    if (column >= 1 && column <= ScreenColumns) {
      WriteAt(column, row_, std::string(1, static_cast<char>(cell.character)), cell.attribute);
    }
  }

  int column_, row_, width_;
  bool scrolls_;
  Cell before_{}, after_{};
};

}  // namespace

void NumberField(int column, int row, int minValue, int maxValue, int digits) {
  const DirectiveNumber n = FieldDirective();
  ValueText& value = CurrentValue(n);
  const ValueText previous = value;
  const std::string bounds = BoundsNote(n, minValue, maxValue);
  FieldNotes notes(true);
  std::string typed;
  for (;;) {
    DrawTypedField(column, row, digits, typed);
    ShowCursorAt(column + std::min(static_cast<int>(typed.size()), digits - 1), row,
                 CursorStyle::Insert);
    const KeyCode key = ReadKeyCode();
    notes.NextKey();
    if (key == ascii::Enter) {
      break;
    }
    if (ApplyEditingKey(key, typed)) {
      continue;
    }
    const uint8_t c = CharOf(key);
    if (c >= '0' && c <= '9' && static_cast<int>(typed.size()) < digits) {
      typed.push_back(static_cast<char>(c));
    } else if (c != 0) {
      notes.Say(RefusedName(c) + " refused. " + bounds);
    }
  }
  HideCursor();
  const int number = DecimalValue(typed);
  if (typed.empty() || number < minValue || number > maxValue) {
    value = previous;
    if (!typed.empty()) {
      NoteOnDescriptionLine(typed + " refused. " + bounds);
    }
  } else {
    value = std::to_string(number);  // "0640" is stored as "640"
  }
  // A number entered states the value, even the one there was: the file then holds it.
  if (value != previous || value.stated() != previous.stated()) {
    modified = true;
  }
  WriteAt(column, row, std::string(7, ' '), ErasedAttribute);
}

std::string TextField(int column, int row, int width, int maxLength, std::string_view name) {
  const size_t cells = static_cast<size_t>(width);
  const size_t longest = static_cast<size_t>(std::max(maxLength, width));
  const ScrollMarkers markers(column, row, width, longest > cells);
  FieldNotes notes(!name.empty());
  FieldText f;
  for (;;) {
    KeepPointShown(f, cells);
    DrawTypedField(column, row, width, f.text.substr(f.first, cells));
    markers.Draw(f);
    ShowCursorAt(column + static_cast<int>(f.point - f.first), row,
                 f.overstrike ? CursorStyle::Overstrike : CursorStyle::Insert);
    const KeyCode key = ReadKeyCode();
    notes.NextKey();
    if (key == ascii::Enter) {
      HideCursor();
      return f.text;
    }
    if (ApplyFieldKey(key, f)) {
      continue;
    }
    // An extended key has 0 here and is refused with the blank and the control characters.
    const uint8_t c = CharOf(key);
    if (c == 0) {
      continue;
    }
    if (c <= ' ' || c == ';') {
      notes.Say(RefusedName(c) + " refused: " + std::string(name) +
                " takes no blank, \";\" or Ctrl key");
    } else if (!TypeInto(f, static_cast<char>(c), longest)) {
      notes.Say(std::string(name) + ": at most " + std::to_string(longest) + " characters");
    }
  }
}

std::string PercentField(std::string_view current, int column, int row) {
  int v = std::clamp(NumberDenoted(current), INT16_MIN, INT16_MAX);
  const auto draw = [&] {
    WriteAt(column, row, "    ", PercentAttribute);
    const std::string shown = NumberToText(static_cast<int16_t>(v));
    WriteAt(column, row, shown, PercentAttribute);
    ShowCursorAt(column + std::min(static_cast<int>(shown.size()), 3), row,
                 CursorStyle::Overstrike);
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
      HideCursor();
      return NumberToText(static_cast<int16_t>(v));
    }
  }
}

std::string CharacterField(int column, int row) {
  WriteAt(column, row, "< press key >", PromptAttribute);
  ShowCursorAt(column, row, CursorStyle::Overstrike);
  FieldNotes notes(true);
  uint8_t c = 0;
  for (;;) {
    c = CharOf(ReadKeyCodeWithCtrlZ());
    notes.NextKey();
    if (!IsRefusedCharacter(c)) {
      break;
    }
    if (c != 0) {
      notes.Say(RefusedName(c) + " refused: " + std::string(DirectiveName(FieldDirective())) +
                " takes any key but Blank, Tab , ; < > =");
    }
  }
  HideCursor();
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
