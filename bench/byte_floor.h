// The least a terminal must be sent to change one screen into another, estimated from the two
// screens alone (cells as a terminal emulator shows them), with no knowledge of how the program
// encodes them. Each run of changed cells costs the cheapest cursor move to its start (CUP, CHA,
// VPA, CUF, CUB, CR, LF, or nothing where the pending wrap of column 80 lands), SGR with only the
// parameters that change (a blank's foreground never shows) and its glyphs; an unchanged gap is
// written again where that is cheaper than the move; the screen may first be cleared with its
// most common blank colour. EL, ECH and REP are not used, so a program may go below the floor.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zel::bench {

struct TerminalCell {
  std::string glyph;       // UTF-8; " " for a blank
  std::string foreground;  // the SGR parameters that select the colour ("97", "38;2;255;255;85")
  std::string background;  // "" for the terminal's default colour
  bool blink = false;
  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

struct TerminalScreen {
  int columns = 80;
  int rows = 50;
  std::vector<TerminalCell> cells;  // row by row
};

// The floor of a sequence of screen changes: each change starts where the floor's own encoding
// of the one before left the cursor and the attributes (unknown before the first).
class ByteFloor {
 public:
  // Bytes that bring the terminal from `before` to `after`.
  size_t Step(const TerminalScreen& before, const TerminalScreen& after);

  struct Pen {
    std::optional<std::string> foreground, background;
    std::optional<bool> blink;
  };
  struct Cursor {
    bool known = false;
    int row = 1;  // 1-based
    int column = 1;
    int next = -1;  // the cell the next glyph lands on without a move; -1 unknown
  };

 private:
  Pen pen_;
  Cursor cursor_;
};

}  // namespace zel::bench
