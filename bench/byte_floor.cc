// The byte floor of a screen change.
#include "bench/byte_floor.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace zel::bench {

namespace {

bool IsBlank(const TerminalCell& c) { return c.glyph == " "; }

// What a terminal shows of a cell: a blank shows neither its foreground nor its blink.
bool LooksTheSame(const TerminalCell& a, const TerminalCell& b) {
  if (a.glyph != b.glyph || a.background != b.background) {
    return false;
  }
  return IsBlank(a) || (a.foreground == b.foreground && a.blink == b.blink);
}

using Pen = ByteFloor::Pen;
using Cursor = ByteFloor::Cursor;

size_t Digits(int n) { return std::to_string(n).size(); }

// CSI n <final>, with n left out when it is 1, the default.
size_t CsiWithCount(int n) { return 3 + (n == 1 ? 0 : Digits(n)); }

size_t ParameterLength(const std::string& colour) {
  return colour.empty() ? 2 : colour.size();  // 39 / 49 select the default colour
}

// The SGR that makes the pen write `cell`: only the parameters that change.
size_t SgrBytes(Pen& pen, const TerminalCell& cell) {
  size_t length = 0;
  size_t count = 0;
  if (!IsBlank(cell) && pen.foreground != cell.foreground) {
    length += ParameterLength(cell.foreground);
    ++count;
    pen.foreground = cell.foreground;
  }
  if (pen.background != cell.background) {
    length += ParameterLength(cell.background);
    ++count;
    pen.background = cell.background;
  }
  if (!IsBlank(cell) && pen.blink != cell.blink) {
    length += cell.blink ? 1 : 2;  // 5 / 25
    ++count;
    pen.blink = cell.blink;
  }
  return count == 0 ? 0 : 3 + length + (count - 1);  // CSI ... m, parameters apart by ';'
}

// The cheapest cursor move to (row, column).
size_t MoveBytes(const Cursor& from, int row, int column) {
  // CUP: CSI H, CSI row H, CSI row ; column H
  size_t best = 3;
  if (row != 1 || column != 1) {
    best += Digits(row) + (column == 1 ? 0 : 1 + Digits(column));
  }
  if (!from.known) {
    return best;
  }
  auto columnMove = [&](int fromColumn) -> size_t {
    if (fromColumn == column) {
      return 0;
    }
    size_t b = column == 1 ? 1 : CsiWithCount(column);             // CR, CHA
    b = std::min(b, CsiWithCount(std::abs(column - fromColumn)));  // CUF, CUB
    return b;
  };
  if (from.row == row) {
    return std::min(best, columnMove(from.column));
  }
  size_t rowMove = CsiWithCount(row);  // VPA
  if (row > from.row) {
    rowMove = std::min(rowMove, static_cast<size_t>(row - from.row));  // LF per row
  }
  return std::min(best, rowMove + columnMove(from.column));
}

size_t DiffBytes(const TerminalScreen& before, const TerminalScreen& after, Pen& pen,
                 Cursor& cursor) {
  const int cells = static_cast<int>(after.cells.size());
  size_t bytes = 0;
  for (int j = 0; j < cells; ++j) {
    const TerminalCell& cell = after.cells[j];
    if (LooksTheSame(before.cells[j], cell)) {
      continue;
    }
    Pen viaMovePen = pen;
    size_t best = MoveBytes(cursor, j / after.columns + 1, j % after.columns + 1) +
                  SgrBytes(viaMovePen, cell);
    Pen bestPen = viaMovePen;
    if (cursor.next >= 0 && cursor.next <= j) {
      // Write the unchanged cells in between again instead of moving.
      Pen gapPen = pen;
      size_t viaGap = 0;
      for (int k = cursor.next; k < j && viaGap < best; ++k) {
        viaGap += SgrBytes(gapPen, after.cells[k]) + after.cells[k].glyph.size();
      }
      viaGap += SgrBytes(gapPen, cell);
      if (viaGap < best) {
        best = viaGap;
        bestPen = gapPen;
      }
    }
    bytes += best + cell.glyph.size();
    pen = bestPen;
    // After column 80 the cursor waits there; the next glyph lands in column 1 below.
    cursor =
        Cursor{true, j / after.columns + 1, std::min(j % after.columns + 2, after.columns), j + 1};
  }
  return bytes;
}

}  // namespace

size_t ByteFloor::Step(const TerminalScreen& before, const TerminalScreen& after) {
  Pen pen = pen_;
  Cursor cursor = cursor_;
  size_t best = DiffBytes(before, after, pen, cursor);
  Pen bestPen = pen;
  Cursor bestCursor = cursor;
  std::map<std::string, int> blanks;
  for (const TerminalCell& c : after.cells) {
    if (IsBlank(c)) {
      ++blanks[c.background];
    }
  }
  if (!blanks.empty()) {
    const auto common = std::max_element(blanks.begin(), blanks.end(), [](auto& a, auto& b) {
                          return a.second < b.second;
                        })->first;
    TerminalScreen cleared = after;
    std::fill(cleared.cells.begin(), cleared.cells.end(), TerminalCell{" ", "", common, false});
    pen = pen_;
    cursor = cursor_;
    size_t clear = SgrBytes(pen, cleared.cells[0]) + 4;  // SGR, then ED 2: CSI 2 J
    clear += DiffBytes(cleared, after, pen, cursor);
    if (clear < best) {
      best = clear;
      bestPen = pen;
      bestCursor = cursor;
    }
  }
  pen_ = bestPen;
  cursor_ = bestCursor;
  return best;
}

}  // namespace zel::bench
