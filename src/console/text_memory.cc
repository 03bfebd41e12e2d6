// The text memory and the drawing primitives over it.
#include "console/text_memory.h"

#include <algorithm>

#include "console/backend.h"

namespace zel {

namespace {
// Every drawing and console function here changes this one cell array, and only the cursor,
// bit-seven and mode functions call the backend. Positioned drawing goes through WriteAt with an
// explicit attribute, while console output follows consoleCursor and uses clearAttribute.
// SelectScanLines has to come before SetTextMode, which reads the stored line count.
TextMemory screen;
int scanLines = 400;
}  // namespace

TextAttribute clearAttribute = StartupClearAttribute;

TextMemory& Screen() { return screen; }

void WriteAt(int column, int row, std::string_view text, TextAttribute attribute) {
  // 1-based position to 0-based cell: (80, 1) gives 79, so the next character lands on 80, which
  // is (1, 2).
  int index = (row - 1) * ScreenColumns + (column - 1);
  for (char c : text) {
    // The index advances even for a dropped character, so text starting before the first cell
    // loses only its leading part.
    if (index >= 0 && index < ScreenCells) {
      screen.cells[index] = Cell{static_cast<uint8_t>(c), attribute};
    }
    ++index;
  }
}

namespace {

struct FrameGlyphs {
  char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

constexpr FrameGlyphs DoubleGlyphs{glyph::DoubleTopLeft,    glyph::DoubleTopRight,
                                   glyph::DoubleBottomLeft, glyph::DoubleBottomRight,
                                   glyph::DoubleHorizontal, glyph::DoubleVertical};
constexpr FrameGlyphs SingleGlyphs{glyph::SingleTopLeft,    glyph::SingleTopRight,
                                   glyph::SingleBottomLeft, glyph::SingleBottomRight,
                                   glyph::SingleHorizontal, glyph::SingleVertical};

void DrawFrame(const FrameGlyphs& g, int x1, int y1, int x2, int y2, int foreground, int background,
               std::string_view title) {
  const auto frame = static_cast<TextAttribute>(background * 16 + foreground);
  // Clamped at 0 because a negative length would turn into a huge string size.
  const std::string line(std::max(0, x2 - x1 - 1), g.horizontal);
  std::string edge;
  edge.append(1, g.topLeft).append(line).append(1, g.topRight);
  WriteAt(x1, y1, edge, frame);
  edge.clear();
  edge.append(1, g.bottomLeft).append(line).append(1, g.bottomRight);
  WriteAt(x1, y2, edge, frame);
  // Written after the top edge because it replaces part of that line; it is not shortened to the
  // frame's width.
  WriteAt(x1 + 1, y1, " " + std::string(title) + " ",
          static_cast<TextAttribute>(background * 16 + 15));
  const std::string side(1, g.vertical);
  for (int r = y1 + 1; r <= y2 - 1; ++r) {
    WriteAt(x1, r, side, frame);
    WriteAt(x2, r, side, frame);
  }
}

}  // namespace

void DrawWindow(int x1, int y1, int x2, int y2, TextAttribute interior, int foreground,
                int background, std::string_view title) {
  // Shifted one cell right and down and drawn first: frame and fill then cover all of it but
  // column x2 + 1 and row y2 + 1.
  const std::string shadow(x2 - x1 + 1, glyph::Shade);
  for (int r = y1 + 1; r <= y2 + 1; ++r) {
    WriteAt(x1 + 1, r, shadow, 5);
  }
  DrawFrame(DoubleGlyphs, x1, y1, x2, y2, foreground, background, title);
  const std::string blanks(std::max(0, x2 - x1 - 1), ' ');
  for (int r = y1 + 1; r <= y2 - 1; ++r) {
    WriteAt(x1 + 1, r, blanks, interior);
  }
}

void DrawDoubleFrame(int x1, int y1, int x2, int y2, int foreground, int background,
                     std::string_view title) {
  DrawFrame(DoubleGlyphs, x1, y1, x2, y2, foreground, background, title);
}

void DrawSingleFrame(int x1, int y1, int x2, int y2, int foreground, int background,
                     std::string_view title) {
  DrawFrame(SingleGlyphs, x1, y1, x2, y2, foreground, background, title);
}

void ClearScreen() {
  screen.cells.fill(Cell{' ', clearAttribute});
  screen.consoleCursor = 0;
}

void SetClearBackground(int colour) {
  // 0x8F keeps the foreground and bit 7: attribute 7 with colour 1 becomes 0x17.
  clearAttribute = static_cast<TextAttribute>((clearAttribute & 0x8F) | ((colour & 7) << 4));
}

namespace {

void ScrollUp() {
  std::copy(screen.cells.begin() + ScreenColumns, screen.cells.end(), screen.cells.begin());
  std::fill(screen.cells.end() - ScreenColumns, screen.cells.end(), Cell{' ', clearAttribute});
  // The cursor follows its text up: 4000, just past the end, becomes 3920, the first cell of row
  // 50.
  screen.consoleCursor -= ScreenColumns;
}

}  // namespace

void WriteConsoleText(std::string_view text) {
  for (char c : text) {
    // Scrolling waits for the next character, so text may fill the last cell without losing the
    // top row. Control bytes are stored as cells like any other.
    if (screen.consoleCursor >= ScreenCells) {
      ScrollUp();
    }
    screen.cells[screen.consoleCursor++] = Cell{static_cast<uint8_t>(c), clearAttribute};
  }
}

void WriteLineEnd() {
  // Goes by the cursor's present row: 85 gives 160, and so does 80, so ending a line of exactly 80
  // characters leaves an empty row.
  screen.consoleCursor = (screen.consoleCursor / ScreenColumns + 1) * ScreenColumns;
  if (screen.consoleCursor >= ScreenCells) {
    ScrollUp();
  }
}

std::string NumberToText(int16_t number) { return std::to_string(number); }

void HideCursor() {
  // The terminal backend also hides the cursor as part of taking over the screen.
  Backend().SetCursor(CursorState{});
}

void ShowCursorAt(int column, int row, CursorStyle style) {
  Backend().SetCursor(CursorState{style, column, row});
}

void SetBlinking() {
  screen.bitSeven = BitSeven::Blinking;
  Backend().SetBitSeven(BitSeven::Blinking);
}

void SetBrightBackground() {
  screen.bitSeven = BitSeven::BrightBackground;
  Backend().SetBitSeven(BitSeven::BrightBackground);
}

// Only remembered here; it takes effect at the next SetTextMode.
void SelectScanLines(int lines) { scanLines = lines; }

void SetTextMode(uint16_t mode) {
  clearAttribute = StartupClearAttribute;
  // Both conditions must hold: mode 259 with another line count leaves the full screen too. The
  // cells stay as they are either way.
  if (mode == 259 && scanLines == 400) {
    Backend().EnterFullScreen();
  } else {
    Backend().LeaveFullScreen();
  }
}

StartupScreenState ReadStartupScreenState() {
  // A terminal has no video mode: the program starts, as far as it can tell, on the
  // standard colour text screen of 25 rows, to which the exit path returns.
  return StartupScreenState{3, 25};
}

std::string TextAt(int column, int row, int length) {
  std::string text;
  int index = (row - 1) * ScreenColumns + (column - 1);
  // Stops at the last cell, so the result can be shorter than asked: 10 cells from (78, 50) give 3
  // characters.
  for (int i = 0; i < length && index + i < ScreenCells; ++i) {
    text += static_cast<char>(screen.cells[index + i].character);
  }
  return text;
}

void ResetTextMemory() {
  // Replaces cells, bit-seven meaning and console cursor together; the backend is not told.
  screen = TextMemory{};
  clearAttribute = StartupClearAttribute;
  scanLines = 400;
}

}  // namespace zel
