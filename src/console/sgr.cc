// Attribute to ink, and the shortest SGR from pen to ink.
#include "console/sgr.h"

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

bool OnLinuxConsole(const SgrStyle& style) {
  return style.linuxConsole && style.depth == ColourDepth::Sixteen;
}

// SGR parameters, apart by ';'.
class Parameters {
 public:
  void Add(int number) {
    Separate();
    Digits(number);
    ++count_;
  }
  void AddRgb(int selector, int pc) {
    const uint32_t rgb = VgaPalette[pc];
    Add(selector);
    Add(2);
    Add(static_cast<int>(rgb >> 16));
    Add(static_cast<int>((rgb >> 8) & 0xFF));
    Add(static_cast<int>(rgb & 0xFF));
    count_ -= 4;  // one colour
  }
  bool empty() const { return length_ == 0; }
  int count() const { return count_; }                   // parameters, a colour counting once
  size_t SequenceLength() const { return length_ + 3; }  // CSI ... m
  void AppendTo(std::string& out) const {
    out += "\x1b[";
    out.append(text_, length_);
    out += 'm';
  }

 private:
  void Separate() {
    if (length_ > 0) {
      text_[length_++] = ';';
    }
  }
  void Digits(int number) {  // 0..999
    if (number >= 100) {
      text_[length_++] = static_cast<char>('0' + number / 100);
    }
    if (number >= 10) {
      text_[length_++] = static_cast<char>('0' + number / 10 % 10);
    }
    text_[length_++] = static_cast<char>('0' + number % 10);
  }
  char text_[80];
  size_t length_ = 0;
  int count_ = 0;
};

void AddForeground(Parameters& p, int foreground, const SgrStyle& style) {
  if (style.depth == ColourDepth::TrueColour) {
    p.AddRgb(38, foreground);
  } else {
    p.Add(foreground < 8 ? 30 + foreground : 90 + foreground - 8);
  }
}

void AddBackground(Parameters& p, int background, const SgrStyle& style) {
  if (style.depth == ColourDepth::TrueColour) {
    p.AddRgb(48, background);
  } else {
    p.Add(background < 8 ? 40 + background : 100 + background - 8);
  }
}

// SGR 0, then what the ink needs.
Parameters FromScratch(Pen& pen, const Ink& ink, const SgrStyle& style) {
  Parameters p;
  p.Add(0);
  pen = Pen{Pen::Unknown, ink.background, static_cast<int8_t>(ink.blink == 1), 0};
  if (ink.blink == 1) {
    p.Add(5);
  }
  if (ink.foreground >= 0) {
    AddForeground(p, ink.foreground, style);
    pen.foreground = ink.foreground;
    pen.bold = static_cast<int8_t>(ink.foreground >= 8);  // on the Linux console 90..97 set it
  }
  AddBackground(p, ink.background, style);
  return p;
}

}  // namespace

Ink InkOf(Cell cell, const SgrStyle& style) {
  const int foreground = cell.attribute & 15;
  int background = (cell.attribute >> 4) & 7;
  int8_t blink = 0;
  if (cell.attribute & 0x80) {
    if (style.bitSeven == BitSeven::Blinking) {
      blink = 1;
    } else {
      background += 8;
    }
  }
  Ink ink;
  ink.blink = blink;
  if (style.depth == ColourDepth::TrueColour) {
    ink.foreground = static_cast<int8_t>(foreground);
    ink.background = static_cast<int8_t>(background);
  } else {
    ink.foreground = static_cast<int8_t>(AnsiOfPc(foreground));
    ink.background = static_cast<int8_t>(AnsiOfPc(background));
    if (style.linuxConsole && ink.background >= 8) {
      // The Linux console folds 100..107 onto 40..47 and shows its blink bit as brightness.
      ink.background = static_cast<int8_t>(ink.background - 8);
      ink.blink = 1;
    }
  }
  if (IsBlankGlyph(cell.character)) {
    ink.foreground = -1;
    if (!OnLinuxConsole(style)) {
      ink.blink = -1;  // nothing blinks in a blank
    }
  }
  return ink;
}

size_t ChangePen(Pen& pen, const Ink& ink, const SgrStyle& style, std::string* out) {
  Parameters p;
  Pen changed = pen;
  const bool linuxConsole = OnLinuxConsole(style);
  if (linuxConsole && ink.foreground >= 0 && ink.foreground < 8 && pen.bold != 0) {
    p.Add(22);  // normal intensity: 30..37 alone leave 90..97's brightness on the Linux console
    changed.bold = 0;
  }
  if (ink.blink >= 0 && pen.blink != ink.blink) {
    p.Add(ink.blink ? 5 : 25);
    changed.blink = ink.blink;
  }
  if (ink.foreground >= 0 && pen.foreground != ink.foreground) {
    AddForeground(p, ink.foreground, style);
    changed.foreground = ink.foreground;
    if (linuxConsole && ink.foreground >= 8) {
      changed.bold = 1;
    }
  }
  if (pen.background != ink.background) {
    AddBackground(p, ink.background, style);
    changed.background = ink.background;
  }
  if (p.empty()) {
    return 0;
  }
  // SGR 0 repeats the background at least, so it can only be shorter than two changes.
  if (p.count() >= 2) {
    Pen fresh;
    const Parameters scratch = FromScratch(fresh, ink, style);
    if (scratch.SequenceLength() < p.SequenceLength()) {
      p = scratch;
      changed = fresh;
    }
  }
  pen = changed;
  if (out) {
    p.AppendTo(*out);
  }
  return p.SequenceLength();
}

std::string ResetSgr(Pen& pen, const Ink& ink, const SgrStyle& style) {
  std::string out;
  FromScratch(pen, ink, style).AppendTo(out);
  return out;
}

std::string SgrOf(TextAttribute attribute, const SgrStyle& style) {
  Pen pen;
  return ResetSgr(pen, InkOf(Cell{'A', attribute}, style), style);
}

}  // namespace zel
