// The colour chooser: a 16 x 16 grid of every foreground on every background, a sample and a
// cross-hair moved with the arrow keys; and its use for the Color directives.
#include "editors/color_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/key_codes.h"
#include "console/keys.h"
#include "console/text_memory.h"
#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"

namespace zel {

namespace {

// Backgrounds run over columns 32..47, foregrounds over rows 17..32.
constexpr int GridColumn = 32;
constexpr int GridRow = 17;
constexpr int SampleColumn = 35;
constexpr int SampleRow = 40;
constexpr TextAttribute MarkerAttribute = 15;
constexpr TextAttribute ErasedMarkerAttribute = 7;
// The name of the pair: rows 36 and 37 over the window's interior, columns 30..49.
constexpr int NameColumn = 30;
constexpr int NameRow = 36;
constexpr size_t NameWidth = 20;
constexpr TextAttribute NameAttribute = 7;

TextAttribute PairAttribute(ColorPair pair) {
  return static_cast<TextAttribute>(pair.background * 16 + pair.foreground);
}

void DrawGrid() {
  for (int b = 0; b < 16; ++b) {
    for (int f = 0; f < 16; ++f) {
      WriteAt(GridColumn + b, GridRow + f, std::string(1, glyph::Square), PairAttribute({f, b}));
    }
  }
}

void DrawSample(ColorPair pair) {
  WriteAt(SampleColumn, SampleRow, "1234567890", PairAttribute(pair));
}

// The four markers of the cross-hair; blanks erase them.
void DrawMarkers(ColorPair pair, bool erase) {
  const auto mark = [erase](int column, int row, char marker) {
    WriteAt(column, row, std::string(1, erase ? ' ' : marker),
            erase ? ErasedMarkerAttribute : MarkerAttribute);
  };
  const int column = GridColumn + pair.background;
  const int row = GridRow + pair.foreground;
  mark(column, GridRow - 1, glyph::PointerDown);
  mark(column, GridRow + 16, glyph::PointerUp);
  mark(GridColumn - 1, row, glyph::PointerRight);
  mark(GridColumn + 16, row, glyph::PointerLeft);
}

int Wrapped(int colour) { return (colour % 16 + 16) % 16; }

// A foreground of 16..31 stands for blink with the background's colour part. Anything else
// outside the grid (only a value text from the file gives one) is wrapped into it.
ColorPair IntoGrid(ColorPair pair) {
  if (pair.foreground > 15 && pair.foreground < 32) {
    pair.foreground -= 16;
    if (pair.background < 8) {
      pair.background += 8;
    }
  }
  return {Wrapped(pair.foreground), Wrapped(pair.background)};
}

// The colour words of the shell's colour values, by colour number 0..7; 8..15 are "Bright".
constexpr std::string_view colourNames[] = {"Black", "Blue",    "Green",  "Cyan",
                                            "Red",   "Magenta", "Yellow", "White"};

std::string ColourName(int colour) {
  const std::string name(colourNames[colour % 8]);
  return colour < 8 ? name : "Bright " + name;
}

// The pair under the cross-hair in words, on two rows below the grid: "Bright White" over
// "on Blue", each centred in the window's 20 columns.
void DrawPairName(ColorPair pair) {
  const auto centred = [](int row, const std::string& text) {
    constexpr size_t Width = NameWidth;
    std::string line(Width, ' ');
    line.replace((Width - text.size()) / 2, text.size(), text);
    WriteAt(NameColumn, row, line, NameAttribute);
  };
  centred(NameRow, ColourName(pair.foreground));
  centred(NameRow + 1, "on " + ColourName(pair.background));
}

// A dark foreground on its own background colour (blinking or bright) cannot be read.
bool IsReadable(ColorPair pair) {
  const int backgroundColour = pair.background < 8 ? pair.background : pair.background - 8;
  return pair.foreground > 7 || pair.foreground != backgroundColour;
}

}  // namespace

std::optional<ColorPair> ChooseColor(ColorPair start) {
  DrawGrid();
  ColorPair pair = IntoGrid(start);
  DrawSample(pair);
  DrawMarkers(pair, false);
  DrawPairName(pair);
  for (;;) {
    const KeyCode key = ReadKeyCode();
    if (key == ascii::Esc) {
      return std::nullopt;
    }
    const ColorPair before = pair;
    switch (ScanOf(key)) {
      case scan::Up:
        pair.foreground = Wrapped(pair.foreground - 1);
        break;
      case scan::Down:
        pair.foreground = Wrapped(pair.foreground + 1);
        break;
      case scan::Left:
        pair.background = Wrapped(pair.background - 1);
        break;
      case scan::Right:
        pair.background = Wrapped(pair.background + 1);
        break;
      default:
        break;
    }
    DrawMarkers(before, true);
    DrawMarkers(pair, false);
    DrawSample(pair);
    DrawPairName(pair);
    if (key == ascii::Enter && IsReadable(pair)) {
      return pair;
    }
  }
}

bool EditColorValue() {
  const DirectiveNumber n = groupBase + cursorRow;
  DrawWindow(29, 14, 50, 42, 0, 14, 5, "Choose Color");
  // An unset colour has the fields 0 on 0, which cannot be read: the grid opens on the
  // shell's own light grey on black instead.
  const ColorPair start = CurrentValue(n).empty()
                              ? ColorPair{}
                              : ColorPair{catalogue.minValue[n], catalogue.maxValue[n]};
  const std::optional<ColorPair> pair = ChooseColor(start);
  if (pair) {
    CurrentValue(n) = ColorValueText(*pair);
    SetColorFields(n, *pair);
  }
  DrawMainScreen();
  return pair.has_value();
}

}  // namespace zel
