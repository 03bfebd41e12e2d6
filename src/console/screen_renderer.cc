// The diff renderer: what changed, and the cheapest way to say it.
#include "console/screen_renderer.h"

#include <algorithm>

#include "console/cp437.h"

namespace zel {

namespace {

constexpr uint32_t UnknownLook = 0xFFFFFFFF;
// Unchanged cells are written again only over short gaps: a move along a row costs at most
// five bytes (CHA, CUF, CUB), a glyph at least one, and an SGR saved may tip the balance.
constexpr int MaxBridge = 8;
// Frames that change more cells than this are also tried as a clear and a repaint.
constexpr int RepaintTrial = ScreenCells / 4;

// What a cell looks like: the glyph, then the ink, whose foreground is left out for a blank.
// A blank's look is ' ' and its colour bits from bit 13 on.
constexpr int ColourShift = 13;

uint32_t InkLook(const Ink& ink) {
  return static_cast<uint32_t>(ink.foreground + 1) << 8 |
         static_cast<uint32_t>(ink.background) << ColourShift |
         static_cast<uint32_t>(ink.blink + 1) << (ColourShift + 4);
}

size_t DigitCount(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// CSI n <final>, with n left out when it is 1 (the default).
size_t CountedLength(int n) { return 3 + (n == 1 ? 0 : DigitCount(n)); }

void AppendCounted(int n, char final, std::string& out) {
  out += "\x1b[";
  if (n != 1) {
    out += std::to_string(n);
  }
  out += final;
}

// One axis of a move: CSI count <final>, `count` times LF or CR, or nothing (final 0).
struct Step {
  char final = 0;
  int count = 0;
  size_t length = 0;
};

void AppendStep(const Step& step, std::string& out) {
  if (step.final == '\n' || step.final == '\r') {
    out.append(static_cast<size_t>(step.count), step.final);
  } else if (step.final != 0) {
    AppendCounted(step.count, step.final, out);
  }
}

// The ways along one axis from `from` to `to` (1-based): none when they are equal, else the
// absolute one (VPA, CHA) and the relative one (CUD or CUU, CUF or CUB). Returns how many.
int Ways(int from, int to, char absolute, char forward, char back, Step* ways) {
  if (from == to) {
    ways[0] = Step{};
    return 1;
  }
  ways[0] = Step{absolute, to, CountedLength(to)};
  const int n = std::abs(to - from);
  ways[1] = Step{to > from ? forward : back, n, CountedLength(n)};
  return 2;
}

// The cheapest cursor move from cell `from` (-1: unknown) to cell `to`; appended to `out`
// unless it is null. Returns its length.
size_t Move(int from, int to, std::string* out) {
  if (from == to) {
    return 0;
  }
  const int row = to / ScreenColumns + 1;
  const int column = to % ScreenColumns + 1;
  // CUP: CSI H, CSI row H, CSI row ; column H
  size_t best =
      3 +
      (row == 1 && column == 1 ? 0 : DigitCount(row) + (column == 1 ? 0 : 1 + DigitCount(column)));
  Step bestRow, bestColumn;
  bool cup = true;
  if (from >= 0) {
    const int fromRow = from / ScreenColumns + 1;
    const int fromColumn = from % ScreenColumns + 1;
    Step rows[3], columns[3];
    int rowWays = Ways(fromRow, row, 'd', 'B', 'A', rows);
    if (row > fromRow && row - fromRow <= 3) {
      rows[rowWays++] = Step{'\n', row - fromRow, static_cast<size_t>(row - fromRow)};
    }
    int columnWays = Ways(fromColumn, column, 'G', 'C', 'D', columns);
    if (column == 1 && fromColumn != 1) {
      columns[columnWays++] = Step{'\r', 1, 1};
    }
    for (int r = 0; r < rowWays; ++r) {
      for (int c = 0; c < columnWays; ++c) {
        if (rows[r].length + columns[c].length < best) {
          best = rows[r].length + columns[c].length;
          bestRow = rows[r];
          bestColumn = columns[c];
          cup = false;
        }
      }
    }
  }
  if (out && cup) {
    *out += "\x1b[";
    if (row != 1 || column != 1) {
      *out += std::to_string(row);
      if (column != 1) {
        *out += ';' + std::to_string(column);
      }
    }
    *out += 'H';
  } else if (out) {
    // LF keeps the column, as output processing is off; VPA and CHA keep the other axis.
    AppendStep(bestRow, *out);
    AppendStep(bestColumn, *out);
  }
  return best;
}

}  // namespace

void ScreenRenderer::BuildTables() {
  for (int key = 0; key < 512; ++key) {
    const Cell cell{static_cast<uint8_t>(key < 256 ? 'A' : ' '), static_cast<TextAttribute>(key)};
    inkOf_[key] = InkOf(cell, style_);
    lookOf_[key] = InkLook(inkOf_[key]) | (key < 256 ? 0 : ' ');
  }
}

void ScreenRenderer::SetStyle(const SgrStyle& style) {
  if (style.depth != style_.depth || style.linuxConsole != style_.linuxConsole ||
      style.backgroundErase != style_.backgroundErase) {
    valid_ = false;
  }
  // A new meaning of bit 7 changes the looks the cells want, so those cells count as changed.
  style_ = style;
  BuildTables();
}

void ScreenRenderer::SetTerminalSize(int columns, int rows) {
  fullWidth_ = columns == ScreenColumns;
  fullScreen_ = fullWidth_ && rows == ScreenRows;
}

// Where the cursor is after a glyph in cell `index`: the next cell; at the end of a row, with
// autowrap off, the same cell on a terminal of 80 columns, and column 81 (unknown here) on a
// wider one.
int ScreenRenderer::After(int index) const {
  if ((index + 1) % ScreenColumns != 0) {
    return index + 1;
  }
  return fullWidth_ ? index : -1;
}

int ScreenRenderer::NextChanged(int index, int rowEnd) const {
  while (index < rowEnd && !Changed(index)) {
    ++index;
  }
  return index;
}

// From cell `from` to cell `to` of the same row or another: a cursor move, or, when it is
// cheaper, the unchanged cells in between written again. Returns the cost with the SGR that
// cell `to` then needs; only the way there is appended to `out` and applied to `pen`.
size_t ScreenRenderer::Reach(int from, int to, Pen& pen, std::string* out) const {
  Pen moved = pen;
  const size_t viaMove = Move(from, to, nullptr) + ChangePen(moved, InkAt(to), style_, nullptr);
  if (from >= 0 && from < to && to - from <= MaxBridge &&
      from / ScreenColumns == to / ScreenColumns) {
    Pen bridged = pen;
    size_t viaBridge = 0;
    for (int k = from; k < to && viaBridge < viaMove; ++k) {
      viaBridge += ChangePen(bridged, InkAt(k), style_, nullptr) +
                   GlyphUtf8(cells_->cells[k].character).size();
    }
    const Pen afterBridge = bridged;
    viaBridge += ChangePen(bridged, InkAt(to), style_, nullptr);
    if (viaBridge < viaMove) {
      if (out) {
        for (int k = from; k < to; ++k) {
          ChangePen(pen, InkAt(k), style_, out);
          *out += GlyphUtf8(cells_->cells[k].character);
        }
      } else {
        pen = afterBridge;
      }
      return viaBridge;
    }
  }
  if (out) {
    Move(from, to, out);
  }
  return viaMove;
}

// Cell `index` is a changed blank: the run of blanks that look alike from there goes out as
// blanks, as ECH, or as EL when it reaches the end of the row, whichever costs least with the
// way to the next changed cell after it.
int ScreenRenderer::WriteBlanks(int index, std::string& out) {
  const int rowEnd = (index / ScreenColumns + 1) * ScreenColumns;
  const Look look = want_[index];
  int end = index;
  int last = index;
  for (; end < rowEnd && want_[end] == look; ++end) {
    if (Changed(end)) {
      last = end;
    }
  }
  const int count = last - index + 1;
  const int next = NextChanged(end, rowEnd);
  // A blank needs only its background: when the next cell written is a glyph on the same
  // background, its foreground can be set in the same SGR.
  Ink ink = InkAt(index);
  if (next < rowEnd) {
    const Ink& following = InkAt(next);
    Pen probe = shown_.pen;
    if (!IsBlankGlyph(cells_->cells[next].character) && following.background == ink.background &&
        (ink.blink < 0 || ink.blink == following.blink) &&
        ChangePen(probe, ink, style_, nullptr) > 0) {
      ink = following;
    }
  }
  ChangePen(shown_.pen, ink, style_, &out);

  enum class Way : uint8_t { Blanks, Ech, El };
  auto followUp = [&](int cursor) -> size_t {
    if (next >= rowEnd) {
      return 0;
    }
    Pen pen = shown_.pen;
    return Reach(cursor, next, pen, nullptr);
  };
  Way way = Way::Blanks;
  const int afterBlanks = After(last);
  size_t best = static_cast<size_t>(count) + followUp(afterBlanks);
  if (style_.backgroundErase) {
    const size_t ech = CountedLength(count) + followUp(index);
    if (ech < best) {
      best = ech;
      way = Way::Ech;
    }
    if (fullWidth_ && end == rowEnd && 3 < best) {
      way = Way::El;
    }
  }
  switch (way) {
    case Way::Blanks:
      out.append(static_cast<size_t>(count), ' ');
      std::fill(shown_.looks.begin() + index, shown_.looks.begin() + last + 1, look);
      shown_.cursor = afterBlanks;
      break;
    case Way::Ech:  // ECH: blanks in the current background, the cursor stays
      AppendCounted(count, 'X', out);
      std::fill(shown_.looks.begin() + index, shown_.looks.begin() + last + 1, look);
      break;
    case Way::El:  // EL: blanks to the end of the row
      out += "\x1b[K";
      std::fill(shown_.looks.begin() + index, shown_.looks.begin() + rowEnd, look);
      break;
  }
  return next;
}

void ScreenRenderer::RenderRows(std::string& out) {
  for (int rowStart = 0; rowStart < ScreenCells; rowStart += ScreenColumns) {
    const int rowEnd = rowStart + ScreenColumns;
    for (int i = NextChanged(rowStart, rowEnd); i < rowEnd;) {
      Reach(shown_.cursor, i, shown_.pen, &out);
      shown_.cursor = i;
      const Ink& ink = InkAt(i);
      if (IsBlankGlyph(cells_->cells[i].character)) {
        i = WriteBlanks(i, out);
        continue;
      }
      ChangePen(shown_.pen, ink, style_, &out);
      out += GlyphUtf8(cells_->cells[i].character);
      shown_.looks[i] = want_[i];
      shown_.cursor = After(i);
      i = NextChanged(i + 1, rowEnd);
    }
  }
}

// ED 2 in the colours of the blank `blank`: every cell that blank.
void ScreenRenderer::Clear(Look blank, const Ink& ink, std::string& out) {
  out += ResetSgr(shown_.pen, ink, style_);
  out += "\x1b[2J";
  shown_.looks.fill(blank);
}

void ScreenRenderer::Render(const TextMemory& cells, std::string& out) {
  cells_ = &cells;
  std::array<int, 64> blanks{};  // by a blank look's colour bits
  int changed = 0;
  for (int i = 0; i < ScreenCells; ++i) {
    const Cell cell = cells.cells[i];
    const int key = KeyOf(cell);
    want_[i] = lookOf_[key] | (key < 256 ? cell.character : 0);
    if (key >= 256) {
      ++blanks[want_[i] >> ColourShift];
    }
    changed += want_[i] != shown_.looks[i];
  }
  const auto common = std::max_element(blanks.begin(), blanks.end());
  const bool colouredClear = style_.backgroundErase && fullScreen_ && *common > 0;
  const Look commonBlank = ' ' | static_cast<Look>(common - blanks.begin()) << ColourShift;
  Ink blankInk;
  if (colouredClear && (!valid_ || changed > RepaintTrial)) {
    blankInk =
        InkAt(static_cast<int>(std::find(want_.begin(), want_.end(), commonBlank) - want_.begin()));
  }

  if (!valid_) {
    // The terminal shows anything: SGR 0 and ED 2 blank it, also outside the 80 x 50 screen,
    // in the most common blank colour when erasing fills with it and nothing lies outside.
    if (colouredClear) {
      Clear(commonBlank, blankInk, out);
    } else {
      out += "\x1b[0m\x1b[2J";
      shown_.pen = Pen{Pen::Unknown, Pen::Unknown, 0, 0};
      shown_.looks.fill(UnknownLook);
    }
    shown_.cursor = -1;
    RenderRows(out);
  } else if (colouredClear && changed > RepaintTrial) {
    // Much has changed: a clear and a repaint may be shorter than the difference.
    const Shown before = shown_;
    std::string difference;
    RenderRows(difference);
    const Shown afterDifference = shown_;
    shown_ = before;
    std::string repaint;
    Clear(commonBlank, blankInk, repaint);
    RenderRows(repaint);
    if (difference.size() <= repaint.size()) {
      shown_ = afterDifference;
      out += difference;
    } else {
      out += repaint;
    }
  } else {
    RenderRows(out);
  }
  valid_ = true;
  cells_ = nullptr;
}

void ScreenRenderer::MoveCursorTo(int index, std::string& out) {
  Move(shown_.cursor, index, &out);
  shown_.cursor = index;
}

}  // namespace zel
