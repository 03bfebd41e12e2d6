// The 80 x 50 colour text screen: one CP437 byte and one attribute per cell, and the drawing
// primitives over it. Nothing in here touches a terminal; a key wait hands the cells to the
// backend (backend.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

// Background x 16 + foreground; bit 7 blinks or selects a bright background (BitSeven).
using TextAttribute = uint8_t;

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 50;
constexpr int ScreenCells = ScreenColumns * ScreenRows;

struct Cell {
  uint8_t character = ' ';
  TextAttribute attribute = 7;
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class BitSeven : uint8_t { Blinking, BrightBackground };

// The terminal's cursor: hidden, or shown at a cell as a bar (typing inserts) or a block
// (typing replaces), where the terminal has those shapes.
enum class CursorStyle : uint8_t { Hidden, Insert, Overstrike };
struct CursorState {
  CursorStyle style = CursorStyle::Hidden;
  int column = 1;
  int row = 1;
  friend bool operator==(const CursorState&, const CursorState&) = default;
};

struct TextMemory {
  std::array<Cell, ScreenCells> cells;
  BitSeven bitSeven = BitSeven::Blinking;
  // Where WriteConsoleText goes on; 0-based cell index.
  int consoleCursor = 0;

  const Cell& At(int column, int row) const {
    return cells[(row - 1) * ScreenColumns + column - 1];
  }
};

// The one screen of the program.
TextMemory& Screen();

// CP437 codes of the frame, shade and mark characters.
namespace glyph {
constexpr char DoubleHorizontal = '\xCD';   // ═
constexpr char DoubleVertical = '\xBA';     // ║
constexpr char DoubleTopLeft = '\xC9';      // ╔
constexpr char DoubleTopRight = '\xBB';     // ╗
constexpr char DoubleBottomLeft = '\xC8';   // ╚
constexpr char DoubleBottomRight = '\xBC';  // ╝
constexpr char SingleHorizontal = '\xC4';   // ─
constexpr char SingleVertical = '\xB3';     // │
constexpr char SingleTopLeft = '\xDA';      // ┌
constexpr char SingleTopRight = '\xBF';     // ┐
constexpr char SingleBottomLeft = '\xC0';   // └
constexpr char SingleBottomRight = '\xD9';  // ┘
constexpr char Shade = '\xB1';              // ▒
constexpr char Square = '\xFE';             // ■
constexpr char PointerLeft = '\x11';        // ◄
constexpr char PointerRight = '\x10';       // ►
constexpr char PointerUp = '\x1E';          // ▲
constexpr char PointerDown = '\x1F';        // ▼
}  // namespace glyph

// Writes the text into consecutive cells from (column, row), passing column 80 into the next
// row; cells past the last one are dropped. The console cursor does not move.
void WriteAt(int column, int row, std::string_view text, TextAttribute attribute);

// Shadowed, filled window with a double frame and " title " on its top line.
void DrawWindow(int x1, int y1, int x2, int y2, TextAttribute interior, int foreground,
                int background, std::string_view title);
// Frames only: no shadow and no fill.
void DrawDoubleFrame(int x1, int y1, int x2, int y2, int foreground, int background,
                     std::string_view title);
void DrawSingleFrame(int x1, int y1, int x2, int y2, int foreground, int background,
                     std::string_view title);

// The attribute ClearScreen fills with, and its start-up value.
extern TextAttribute clearAttribute;
constexpr TextAttribute StartupClearAttribute = 7;

// All cells blank in clearAttribute; the console cursor to (1, 1).
void ClearScreen();
// Bits 4-6 of clearAttribute := colour (0..7).
void SetClearBackground(int colour);

// Standard output through the console: from the console cursor on, in clearAttribute,
// wrapping at column 80 and scrolling the screen up past row 50.
void WriteConsoleText(std::string_view text);
// The console cursor to column 1 of the next row (scrolling past row 50).
void WriteLineEnd();

// Decimal digits with a leading "-" for negative numbers.
std::string NumberToText(int16_t number);

// Console modes. On a terminal these become its set-up and restore (backend.h).
void HideCursor();
// The cursor shown at (column, row) in this style from the next key wait on, until
// HideCursor; an entry field shows it at its insertion point.
void ShowCursorAt(int column, int row, CursorStyle style);
void SetBlinking();
void SetBrightBackground();
void SelectScanLines(int scanLines);
// 259 after SelectScanLines(400): the 80 x 50 screen the program runs on. Any other mode is
// the start-up mode being restored. clearAttribute returns to its start-up value.
void SetTextMode(uint16_t mode);

struct StartupScreenState {
  uint16_t videoMode = 3;  // BIOS mode, plus 256 with more than 25 rows
  int16_t rows = 25;
};
// The screen state before the program changed anything.
StartupScreenState ReadStartupScreenState();

// Text of `length` cells from (column, row) as CP437 bytes; for tests and tools.
std::string TextAt(int column, int row, int length);

// Back to the state of a fresh process (blank cells, blinking, start-up clear attribute).
void ResetTextMemory();

}  // namespace zel
