// The console test card: the console set up as the program sets it up, every CP437 glyph,
// every attribute, a shadowed window, and each key's pair as it is pressed. Alt-X leaves with
// the farewell line. Options: --bright (bit 7 selects bright backgrounds), --keycode (read
// with ReadKeyCode, where Ctrl-C is the break), --overflow (the key "!" recurses until the
// stack runs out, so that a test sees the crash give the terminal back).
#include <cstdio>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/keys.h"
#include "console/terminal_backend.h"
#include "console/text_memory.h"

namespace {

using namespace zel;

constexpr char HexDigits[] = "0123456789ABCDEF";

// Rows 3..18: the 256 glyphs, row by high nibble, every second column by low nibble.
constexpr int GlyphRow = 3;
constexpr int GlyphColumn = 4;
// Rows 21..36: the 256 attributes, each shown as its two hex digits in itself.
constexpr int AttributeRow = 21;
constexpr int AttributeColumn = 4;
constexpr int KeyRow = 40;

void DrawTestCard() {
  ClearScreen();
  WriteAt(1, 1, std::string(80, ' '), 0x1F);
  WriteAt(3, 1, "ZEL console test card", 0x1F);
  for (int lo = 0; lo < 16; ++lo) {
    WriteAt(GlyphColumn + lo * 2, GlyphRow - 1, std::string(1, HexDigits[lo]), 8);
    WriteAt(AttributeColumn + lo * 3, AttributeRow - 1, std::string(1, HexDigits[lo]), 8);
  }
  for (int hi = 0; hi < 16; ++hi) {
    WriteAt(1, GlyphRow + hi, std::string(1, HexDigits[hi]), 8);
    WriteAt(1, AttributeRow + hi, std::string(1, HexDigits[hi]), 8);
    for (int lo = 0; lo < 16; ++lo) {
      const int value = hi * 16 + lo;
      WriteAt(GlyphColumn + lo * 2, GlyphRow + hi, std::string(1, static_cast<char>(value)), 7);
      const std::string hex{HexDigits[hi], HexDigits[lo]};
      WriteAt(AttributeColumn + lo * 3, AttributeRow + hi, hex, static_cast<TextAttribute>(value));
    }
  }
  DrawWindow(58, 9, 77, 17, 0, 2, 5, "Group");
  WriteAt(2, 48, "Alt-X leaves", 7);
}

// Never returns: each call takes a frame of the stack and calls itself again.
[[gnu::noinline]] int Recurse(volatile int* depth) {
  volatile char frame[512];
  *depth = *depth + 1;
  frame[0] = static_cast<char>(*depth);
  if (*depth < 0) {
    return 0;
  }
  return Recurse(depth) + frame[0];
}

void ShowKey(const std::string& text, int count) {
  char line[80];
  std::snprintf(line, sizeof line, "%-40s keys %d", text.c_str(), count);
  WriteAt(2, KeyRow, line, 14);
}

}  // namespace

int main(int argc, char** argv) {
  bool bright = false, keyCode = false, overflow = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    bright = bright || a == "--bright";
    keyCode = keyCode || a == "--keycode";
    overflow = overflow || a == "--overflow";
  }
  InstallTerminalBackend();
  SelectScanLines(400);
  SetTextMode(259);
  HideCursor();
  if (bright) {
    SetBrightBackground();
  } else {
    SetBlinking();
  }
  DrawTestCard();
  ShowKey("Key: none", 0);
  char text[64];
  for (int count = 1;; ++count) {
    if (keyCode) {
      const KeyCode code = ReadKeyCode();
      if (code == 45 * 256) {
        break;
      }
      std::snprintf(text, sizeof text, "Code: %u", static_cast<unsigned>(code));
    } else {
      const KeyStroke key = ReadKeyStroke();
      if (key == KeyStroke{45, 0}) {
        break;
      }
      if (overflow && key.charCode == '!') {
        volatile int depth = 0;
        Recurse(&depth);
      }
      std::snprintf(text, sizeof text, "Key: scan %u char %u", key.scanCode, key.charCode);
    }
    ShowKey(text, count);
  }
  EndProcess(0, "Thank You for using ZEL.\n\n");
}
