// The renderer's bytes for random screen changes, replayed into the terminal emulator: after
// every frame the emulator shows each cell as the text memory has it (glyph, background, and
// for a glyph its foreground and blink), in every colour mode, on a terminal left in any state
// before a repaint, and on a terminal larger than the screen.
#include <gtest/gtest.h>
#include <vterm.h>

#include <random>
#include <string>

#include "console/cp437.h"
#include "console/screen_renderer.h"
#include "e2e/pty_session.h"

namespace zel::e2e {
namespace {

struct Mode {
  const char* name;
  SgrStyle style;
  int columns = ScreenColumns;
  int rows = ScreenRows;
};

// What the emulator must show for a cell: colours as the emulator reports them (ANSI index,
// or the VGA colour's PC number in true colour).
struct Expected {
  char32_t glyph;  // U+0020 for a blank
  bool blank;
  int foreground, background;
  bool blink;
};

Expected ExpectedOf(Cell cell, const SgrStyle& style) {
  const bool blank = cell.character == 0 || cell.character == ' ' || cell.character == 255;
  const int foreground = cell.attribute & 15;
  const int background = (cell.attribute >> 4) & 7;
  const bool bitSeven = (cell.attribute & 0x80) != 0;
  Expected e{blank ? U' ' : static_cast<char32_t>(Cp437Unicode[cell.character]), blank, 0, 0,
             false};
  const bool bright = bitSeven && style.bitSeven == BitSeven::BrightBackground;
  e.blink = bitSeven && style.bitSeven == BitSeven::Blinking;
  if (style.depth == ColourDepth::TrueColour) {
    e.foreground = foreground;
    e.background = background + (bright ? 8 : 0);
  } else if (style.linuxConsole) {
    // The Linux console knows no bright background but shows its blink bit as one.
    e.foreground = AnsiOfPcColour(foreground);
    e.background = AnsiOfPcColour(background);
    e.blink = bitSeven;
  } else {
    e.foreground = AnsiOfPcColour(foreground);
    e.background = AnsiOfPcColour(background + (bright ? 8 : 0));
  }
  return e;
}

// An emulated terminal, 80 x 50 or larger, with autowrap off as the backend leaves it.
class Emulator {
 public:
  Emulator(int columns, int rows) : vt_(vterm_new(rows, columns)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
    Feed("\x1b[?7l");
  }
  ~Emulator() { vterm_free(vt_); }
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void Feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  VTermScreenCell At(int index) const { return At(index % ScreenColumns, index / ScreenColumns); }
  VTermScreenCell At(int column, int row) const {  // 0-based
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    return cell;
  }

 private:
  VTerm* vt_;
  VTermScreen* screen_;
};

int ColourOf(const VTermColor& colour, bool trueColour) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return -1;
  }
  if (trueColour != VTERM_COLOR_IS_RGB(&colour)) {
    return -2;
  }
  if (!trueColour) {
    return colour.indexed.idx;
  }
  const uint32_t rgb =
      (uint32_t{colour.rgb.red} << 16) | (uint32_t{colour.rgb.green} << 8) | colour.rgb.blue;
  for (int pc = 0; pc < 16; ++pc) {
    if (VgaPalette[pc] == rgb) {
      return pc;
    }
  }
  return -3;
}

// Every cell of the screen as the emulator shows it against the text memory.
void ExpectShows(const Emulator& terminal, const TextMemory& m, const SgrStyle& style) {
  const bool trueColour = style.depth == ColourDepth::TrueColour;
  int failures = 0;
  for (int i = 0; i < ScreenCells && failures < 5; ++i) {
    const Expected e = ExpectedOf(m.cells[i], style);
    const VTermScreenCell c = terminal.At(i);
    const char32_t glyph = c.chars[0] == 0 ? U' ' : c.chars[0];
    const int foreground = ColourOf(c.fg, trueColour);
    const int background = ColourOf(c.bg, trueColour);
    bool same = glyph == e.glyph && background == e.background && !c.attrs.reverse &&
                !c.attrs.underline && !c.attrs.bold && !c.attrs.italic;
    if (!e.blank || style.linuxConsole) {
      same = same && (c.attrs.blink != 0) == e.blink;
    }
    if (!e.blank) {
      same = same && foreground == e.foreground;
    }
    if (!same) {
      ++failures;
      ADD_FAILURE() << "cell " << i % ScreenColumns + 1 << "," << i / ScreenColumns + 1
                    << ": attribute " << int{m.cells[i].attribute} << " character "
                    << int{m.cells[i].character} << " shows U+" << std::hex
                    << static_cast<uint32_t>(glyph) << std::dec << " fg " << foreground << " bg "
                    << background << " blink " << c.attrs.blink << ", wants U+" << std::hex
                    << static_cast<uint32_t>(e.glyph) << std::dec << " fg " << e.foreground
                    << " bg " << e.background << " blink " << e.blink;
    }
  }
}

// Random changes of the kinds the screens make: windows with frames and shadows, lines of
// text, blank areas, scattered cells, and now and then a screen of noise.
class Changes {
 public:
  explicit Changes(unsigned seed) : random_(seed) {}

  void Apply(TextMemory& m) {
    switch (Pick(0, 9)) {
      case 0:
      case 1:
        Window(m);
        break;
      case 2:
      case 3:
      case 4:
        Text(m);
        break;
      case 5:
        Fill(m, Pick(1, 80), Pick(1, 50), Pick(1, 80), Pick(1, 50), ' ', Attribute());
        break;
      case 6:
      case 7:
        for (int n = Pick(1, 30); n > 0; --n) {
          m.cells[Pick(0, ScreenCells - 1)] = Cell{static_cast<uint8_t>(Pick(0, 255)), Attribute()};
        }
        break;
      case 8:
        Text(m);
        Window(m);
        break;
      default:
        if (Pick(0, 5) == 0) {
          for (Cell& c : m.cells) {
            c = Cell{static_cast<uint8_t>(Pick(0, 255)), static_cast<TextAttribute>(Pick(0, 255))};
          }
        } else {
          Fill(m, 1, 1, 80, 50, Pick(0, 3) == 0 ? '\xB1' : ' ', Attribute());
        }
        break;
    }
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  // Mostly a few attributes, so that runs of the same colours form; sometimes any.
  TextAttribute Attribute() {
    static constexpr TextAttribute common[] = {0x07, 0x1F, 0x17, 0x4E, 0x53, 0x00, 0x9C, 0x5F};
    return Pick(0, 3) == 0 ? static_cast<TextAttribute>(Pick(0, 255)) : common[Pick(0, 7)];
  }

  static void Fill(TextMemory& m, int x1, int y1, int x2, int y2, char c, TextAttribute a) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
        m.cells[(y - 1) * ScreenColumns + x - 1] = Cell{static_cast<uint8_t>(c), a};
      }
    }
  }

  void Window(TextMemory& m) {
    const int x1 = Pick(1, 70), y1 = Pick(1, 45);
    const int x2 = Pick(x1 + 1, 80), y2 = Pick(y1 + 1, 50);
    Fill(m, x1 + 1, y1 + 1, std::min(x2 + 1, 80), std::min(y2 + 1, 50), '\xB1', 5);
    Fill(m, x1, y1, x2, y2, '\xCD', Attribute());
    Fill(m, x1 + 1, y1 + 1, x2 - 1, y2 - 1, ' ', Attribute());
  }

  void Text(TextMemory& m) {
    int i = Pick(0, ScreenCells - 1);
    const TextAttribute a = Attribute();
    for (int n = Pick(1, 70); n > 0 && i < ScreenCells; --n, ++i) {
      const int kind = Pick(0, 9);
      const int c = kind < 6 ? Pick('a', 'z') : kind < 8 ? ' ' : Pick(0, 255);
      m.cells[i] = Cell{static_cast<uint8_t>(c), a};
    }
  }

  std::mt19937 random_;
};

// Whatever a terminal may show before a repaint: colours, reverse video, underline and text
// the renderer did not send.
constexpr std::string_view Noise =
    "\x1b[1;4;7;33;45mnot ours\x1b[12;40H\x1b[5;38;2;1;2;3mstill\x1b[7m";

void Replay(const Mode& mode, unsigned seed) {
  SCOPED_TRACE(mode.name);
  SCOPED_TRACE(seed);
  Emulator terminal(mode.columns, mode.rows);
  SgrStyle style = mode.style;
  ScreenRenderer renderer(style);
  renderer.SetTerminalSize(mode.columns, mode.rows);
  Changes changes(seed);
  TextMemory m;
  m.cells.fill(Cell{' ', 7});
  for (int frame = 0; frame < 120; ++frame) {
    SCOPED_TRACE(frame);
    for (int n = changes.Pick(1, 3); n > 0; --n) {
      changes.Apply(m);
    }
    if (frame % 40 == 39) {
      terminal.Feed(std::string(Noise));
      renderer.Invalidate();
    }
    if (frame % 30 == 29) {
      style.bitSeven =
          style.bitSeven == BitSeven::Blinking ? BitSeven::BrightBackground : BitSeven::Blinking;
      renderer.SetStyle(style);
    }
    std::string out;
    renderer.Render(m, out);
    terminal.Feed(out);
    ExpectShows(terminal, m, style);
    if (!style.backgroundErase) {
      // Without background erase, nothing is erased but in the terminal's own colours.
      EXPECT_EQ(out.find("\x1b[K"), std::string::npos);
      for (size_t ed = out.find("\x1b[2J"); ed != std::string::npos;
           ed = out.find("\x1b[2J", ed + 1)) {
        EXPECT_TRUE(ed >= 4 && out.compare(ed - 4, 4, "\x1b[0m") == 0);
      }
      for (size_t csi = out.find("\x1b["); csi != std::string::npos;
           csi = out.find("\x1b[", csi + 1)) {
        size_t end = csi + 2;
        while (end < out.size() && out[end] >= 0x30 && out[end] <= 0x3F) {
          ++end;
        }
        EXPECT_NE(out[end], 'X') << "ECH at " << csi;
      }
    }
    if (::testing::Test::HasFailure()) {
      return;
    }
  }
  // Past the 80 x 50 screen the terminal stays blank in its own colours.
  for (int row = 0; row < mode.rows; ++row) {
    for (int column = row < ScreenRows ? ScreenColumns : 0; column < mode.columns; ++column) {
      const VTermScreenCell c = terminal.At(column, row);
      EXPECT_TRUE(c.chars[0] == 0 || c.chars[0] == ' ') << column << "," << row;
      EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_BG(&c.bg)) << column << "," << row;
    }
  }
}

TEST(ScreenReplay, DrawsWhatTheTextMemoryHoldsInEveryMode) {
  // clang-format off
  const Mode modes[] = {
      {"16 colours, blinking",         {ColourDepth::Sixteen,    BitSeven::Blinking,         false, true},  80, 50},
      {"16 colours, bright",           {ColourDepth::Sixteen,    BitSeven::BrightBackground, false, true},  80, 50},
      {"Linux console, bright",        {ColourDepth::Sixteen,    BitSeven::BrightBackground, true,  true},  80, 50},
      {"Linux console, blinking",      {ColourDepth::Sixteen,    BitSeven::Blinking,         true,  true},  80, 50},
      {"true colour, blinking",        {ColourDepth::TrueColour, BitSeven::Blinking,         false, true},  80, 50},
      {"true colour, bright",          {ColourDepth::TrueColour, BitSeven::BrightBackground, false, true},  80, 50},
      {"no background erase",          {ColourDepth::Sixteen,    BitSeven::Blinking,         false, false}, 80, 50},
      {"larger terminal",              {ColourDepth::Sixteen,    BitSeven::Blinking,         false, true}, 100, 60},
      {"wider terminal, true colour",  {ColourDepth::TrueColour, BitSeven::Blinking,         false, true},  81, 50},
      {"taller terminal",              {ColourDepth::Sixteen,    BitSeven::BrightBackground, true,  true},  80, 60},
  };
  // clang-format on
  for (const Mode& mode : modes) {
    for (unsigned seed : {1u, 2u, 3u}) {
      Replay(mode, seed);
    }
  }
}

}  // namespace
}  // namespace zel::e2e
