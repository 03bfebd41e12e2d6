// The renderer that sends the terminal the difference between the text memory and what the
// terminal shows, in as few bytes as it can find.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/sgr.h"
#include "console/text_memory.h"

namespace zel {

// Keeps what the terminal shows, cell by cell as it looks (a blank has no foreground), and the
// attributes and cursor position the terminal has; writes only what looks different. Each run
// of changed cells costs the cheapest cursor move (CUP, CHA, VPA, CUF, CUB, CUD, CUU, CR, LF),
// or the unchanged cells before it written again where that is cheaper; SGR only with the
// parameters that change; blanks as ECH or EL where those are shorter. A repaint clears the
// screen with the most common blank colour first. Autowrap is assumed off.
class ScreenRenderer {
 public:
  explicit ScreenRenderer(SgrStyle style = {}) : style_(style) { BuildTables(); }

  // The next Render repaints every cell (start, resize, resume).
  void Invalidate() { valid_ = false; }
  // A new colour depth, console or erase behaviour repaints every cell; a new meaning of bit 7
  // rewrites the cells that look different by it.
  void SetStyle(const SgrStyle& style);
  const SgrStyle& style() const { return style_; }
  // The terminal's size (80 x 50 unless told): EL reaches past column 80 on a wider terminal,
  // and a coloured clear colours what lies outside the 80 x 50 screen, so both need the size.
  void SetTerminalSize(int columns, int rows);

  // Appends to `out` the bytes that bring the terminal from what it shows to `cells`.
  void Render(const TextMemory& cells, std::string& out);
  // Appends the cheapest move of the terminal's cursor to cell `index` (0-based), where an
  // entry field shows it.
  void MoveCursorTo(int index, std::string& out);

 private:
  using Look = uint32_t;
  struct Shown {
    std::array<Look, ScreenCells> looks;
    Pen pen;
    int cursor = -1;  // cell index the terminal's cursor is at; -1 unknown
  };

  void BuildTables();
  // Cells by attribute, glyphs first and blanks after them.
  static int KeyOf(Cell cell) { return (IsBlankGlyph(cell.character) ? 256 : 0) + cell.attribute; }
  const Ink& InkAt(int index) const { return inkOf_[KeyOf(cells_->cells[index])]; }
  void Clear(Look blank, const Ink& ink, std::string& out);
  void RenderRows(std::string& out);
  int WriteBlanks(int index, std::string& out);  // returns the next changed cell in the row
  size_t Reach(int from, int to, Pen& pen, std::string* out) const;
  bool Changed(int index) const { return want_[index] != shown_.looks[index]; }
  int NextChanged(int index, int rowEnd) const;  // `rowEnd` when no cell before it changed
  int After(int index) const;

  SgrStyle style_;
  Shown shown_;
  bool valid_ = false;
  bool fullWidth_ = true;   // the terminal is 80 columns wide
  bool fullScreen_ = true;  // and 50 rows high
  // Ink and look (the glyph left out) of each attribute, for glyphs and for blanks.
  std::array<Ink, 512> inkOf_;
  std::array<Look, 512> lookOf_;
  // For the Render under way: the cells and how they should look.
  const TextMemory* cells_ = nullptr;
  std::array<Look, ScreenCells> want_;
};

}  // namespace zel
