// Attribute to SGR, and the diff renderer.
#include "console/sgr.h"

#include "console/cp437.h"

namespace zel {

// clang-format off
const std::array<uint32_t, 16> VgaPalette = {
//  black     blue      green     cyan      red       magenta   brown     light grey
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
//  dark grey light blue l.green  l.cyan    light red l.magenta yellow    white
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// clang-format on

namespace {

void AppendRgb(std::string& out, std::string_view prefix, int pc) {
  const uint32_t rgb = VgaPalette[pc];
  out += prefix;
  out += std::to_string(rgb >> 16) + ';' + std::to_string((rgb >> 8) & 0xFF) + ';' +
         std::to_string(rgb & 0xFF);
}

}  // namespace

std::string SgrOf(TextAttribute attribute, const SgrStyle& style) {
  const int foreground = attribute & 15;
  int background = (attribute >> 4) & 7;
  bool blink = false;
  if (attribute & 0x80) {
    if (style.bitSeven == BitSeven::Blinking) {
      blink = true;
    } else {
      background += 8;
    }
  }
  // The Linux console shows its blink attribute as a bright background.
  const bool brightThroughBlink =
      style.linuxConsole && style.depth == ColourDepth::Sixteen && background >= 8;
  std::string out = "\x1b[0";
  if (blink || brightThroughBlink) {
    out += ";5";
  }
  if (style.depth == ColourDepth::TrueColour) {
    AppendRgb(out, ";38;2;", foreground);
    AppendRgb(out, ";48;2;", background);
  } else {
    const int fg = AnsiOfPc(foreground);
    const int bg = AnsiOfPc(background);
    out += ';' + std::to_string(fg < 8 ? 30 + fg : 90 + fg - 8);
    if (brightThroughBlink) {
      out += ';' + std::to_string(40 + bg - 8);
    } else {
      out += ';' + std::to_string(bg < 8 ? 40 + bg : 100 + bg - 8);
    }
  }
  out += 'm';
  return out;
}

void ScreenRenderer::SetStyle(const SgrStyle& style) {
  if (style.depth != style_.depth || style.linuxConsole != style_.linuxConsole) {
    valid_ = false;
  } else if (style.bitSeven != style_.bitSeven) {
    for (int i = 0; i < ScreenCells; ++i) {
      if (shown_[i].attribute & 0x80) {
        stale_.set(static_cast<size_t>(i));
      }
    }
    attribute_ = -1;
  }
  style_ = style;
}

void ScreenRenderer::MoveTo(int index, std::string& out) {
  if (cursor_ == index) {
    return;
  }
  const int row = index / ScreenColumns + 1;
  const int column = index % ScreenColumns + 1;
  if (cursor_ >= 0 && column == 1 && cursor_ / ScreenColumns + 2 == row) {
    out += "\r\n";  // carriage return, line feed: column 1 of the next row
  } else if (cursor_ >= 0 && cursor_ / ScreenColumns + 1 == row) {
    // CHA: cursor to the column on this row
    out += "\x1b[" + (column == 1 ? std::string() : std::to_string(column)) + 'G';
  } else {
    // CUP: cursor to row and column
    out += "\x1b[" + std::to_string(row) + (column == 1 ? "" : ';' + std::to_string(column)) + 'H';
  }
  cursor_ = index;
}

void ScreenRenderer::Render(const TextMemory& cells, std::string& out) {
  const bool full = !valid_;
  if (full) {
    // SGR 0 and ED 2: the whole terminal blank, also outside the 80 x 50 screen
    out += "\x1b[0m\x1b[2J";
    cursor_ = -1;
    attribute_ = -1;
  }
  for (int i = 0; i < ScreenCells; ++i) {
    const Cell& cell = cells.cells[i];
    if (!full && cell == shown_[i] && !stale_[static_cast<size_t>(i)]) {
      continue;
    }
    MoveTo(i, out);
    if (cell.attribute != attribute_) {
      out += SgrOf(cell.attribute, style_);
      attribute_ = cell.attribute;
    }
    out += GlyphUtf8(cell.character);
    shown_[i] = cell;
    // Autowrap is off while the program runs: after column 80 the cursor stays there.
    cursor_ = (i + 1) % ScreenColumns == 0 ? i : i + 1;
  }
  stale_.reset();
  valid_ = true;
}

}  // namespace zel
