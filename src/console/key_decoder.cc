// The key decoder: a tokenizer over the bytes held back, a table of what each terminal's
// sequence means, and the PC's key pairs for each key and modifier.
#include "console/key_decoder.h"

#include <algorithm>
#include <cstdlib>

#include "console/cp437.h"

namespace zel {

namespace {

enum Modifier : uint8_t { Shift = ShiftHeld, Alt = AltHeld, Ctrl = CtrlHeld };

enum class Named : uint8_t {
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PgUp,
  PgDn,
  Ins,
  Del,
  Esc,
  Tab,
  Enter,
  Bksp,
  KpEnter,
  KpBegin,
};

// A key as the terminal names it, before it becomes a PC pair.
struct Key {
  enum class Kind : uint8_t { Named, Char, Pair } kind = Kind::Named;
  Named named = Named::Esc;
  char32_t ch = 0;
  KeyStroke pair{};
  uint8_t modifiers = 0;
};

Key NamedKey(Named n, uint8_t modifiers = 0) { return {Key::Kind::Named, n, 0, {}, modifiers}; }
Key CharKey(char32_t c, uint8_t modifiers = 0) {
  return {Key::Kind::Char, Named::Esc, c, {}, modifiers};
}
Key PairKey(uint8_t scan, uint8_t ch) {
  return {
      Key::Kind::Pair, Named::Esc, 0, {scan, ch},
         0
  };
}

constexpr KeyStroke None{0, 0};

struct NamedPairs {
  KeyStroke plain, shift, ctrl, alt;
};

// clang-format off
constexpr NamedPairs namedPairs[] = {
//  plain        Shift        Ctrl         Alt
  {{ 59,   0}, { 84,   0}, { 94,   0}, {104,   0}},  // F1
  {{ 60,   0}, { 85,   0}, { 95,   0}, {105,   0}},  // F2
  {{ 61,   0}, { 86,   0}, { 96,   0}, {106,   0}},  // F3
  {{ 62,   0}, { 87,   0}, { 97,   0}, {107,   0}},  // F4
  {{ 63,   0}, { 88,   0}, { 98,   0}, {108,   0}},  // F5
  {{ 64,   0}, { 89,   0}, { 99,   0}, {109,   0}},  // F6
  {{ 65,   0}, { 90,   0}, {100,   0}, {110,   0}},  // F7
  {{ 66,   0}, { 91,   0}, {101,   0}, {111,   0}},  // F8
  {{ 67,   0}, { 92,   0}, {102,   0}, {112,   0}},  // F9
  {{ 68,   0}, { 93,   0}, {103,   0}, {113,   0}},  // F10
  {{133,   0}, {135,   0}, {137,   0}, {139,   0}},  // F11
  {{134,   0}, {136,   0}, {138,   0}, {140,   0}},  // F12
  {{ 72, 224}, { 72, 224}, {141, 224}, {152,   0}},  // Up
  {{ 80, 224}, { 80, 224}, {145, 224}, {160,   0}},  // Down
  {{ 75, 224}, { 75, 224}, {115, 224}, {155,   0}},  // Left
  {{ 77, 224}, { 77, 224}, {116, 224}, {157,   0}},  // Right
  {{ 71, 224}, { 71, 224}, {119, 224}, {151,   0}},  // Home
  {{ 79, 224}, { 79, 224}, {117, 224}, {159,   0}},  // End
  {{ 73, 224}, { 73, 224}, {132, 224}, {153,   0}},  // PgUp
  {{ 81, 224}, { 81, 224}, {118, 224}, {161,   0}},  // PgDn
  {{ 82, 224}, { 82, 224}, {146, 224}, {162,   0}},  // Ins
  {{ 83, 224}, { 83, 224}, {147, 224}, {163,   0}},  // Del
  {{  1,  27}, {  1,  27}, {  1,  27}, {  1,   0}},  // Esc
  {{ 15,   9}, { 15,   0}, {148,   0}, {165,   0}},  // Tab
  {{ 28,  13}, { 28,  13}, { 28,  10}, { 28,   0}},  // Enter
  {{ 14,   8}, { 14,   8}, { 14, 127}, { 14,   0}},  // Bksp
  {{224,  13}, {224,  13}, {224,  10}, {166,   0}},  // keypad Enter
  {{ 76,   0}, { 76,   0}, {143,   0}, { 76,   0}},  // keypad 5 without NumLock
};
static_assert(std::size(namedPairs) == static_cast<size_t>(Named::KpBegin) + 1);

// The US keyboard's other keys: unshifted and shifted character, scan code, and the pairs
// of Ctrl and Alt where the BIOS has one.
struct CharRow {
  char plain;
  char shifted;
  uint8_t scan;
  KeyStroke ctrl;
  KeyStroke alt;
};
constexpr CharRow charRows[] = {
//  plain shifted scan  Ctrl        Alt
  {'1',  '!',   2,  None,       {120, 0}},
  {'2',  '@',   3,  {3, 0},     {121, 0}},
  {'3',  '#',   4,  None,       {122, 0}},
  {'4',  '$',   5,  None,       {123, 0}},
  {'5',  '%',   6,  None,       {124, 0}},
  {'6',  '^',   7,  {7, 30},    {125, 0}},
  {'7',  '&',   8,  None,       {126, 0}},
  {'8',  '*',   9,  None,       {127, 0}},
  {'9',  '(',  10,  None,       {128, 0}},
  {'0',  ')',  11,  None,       {129, 0}},
  {'-',  '_',  12,  {12, 31},   {130, 0}},
  {'=',  '+',  13,  None,       {131, 0}},
  {'[',  '{',  26,  {26, 27},   {26, 0}},
  {']',  '}',  27,  {27, 29},   {27, 0}},
  {';',  ':',  39,  None,       {39, 0}},
  {'\'', '"',  40,  None,       {40, 0}},
  {'`',  '~',  41,  None,       {41, 0}},
  {'\\', '|',  43,  {43, 28},   {43, 0}},
  {',',  '<',  51,  None,       {51, 0}},
  {'.',  '>',  52,  None,       {52, 0}},
  {'/',  '?',  53,  None,       {53, 0}},
  {' ',  ' ',  57,  {57, 32},   {57, 32}},
};
// clang-format on

// Scan codes of the letters a..z on the US keyboard.
constexpr uint8_t letterScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

KeyStroke PairOfNamed(Named n, uint8_t modifiers) {
  const NamedPairs& p = namedPairs[static_cast<size_t>(n)];
  if (modifiers & Alt) {
    return p.alt;
  }
  if (modifiers & Ctrl) {
    return p.ctrl;
  }
  return (modifiers & Shift) ? p.shift : p.plain;
}

KeyStroke PairOfChar(char32_t c, uint8_t modifiers) {
  if (c >= 'A' && c <= 'Z') {
    c += 'a' - 'A';
    modifiers |= Shift;
  }
  if (c >= 'a' && c <= 'z') {
    const uint8_t scan = letterScans[c - 'a'];
    if (modifiers & Alt) {
      return {scan, 0};
    }
    if (modifiers & Ctrl) {
      return {scan, static_cast<uint8_t>(c - 'a' + 1)};
    }
    return {scan, static_cast<uint8_t>((modifiers & Shift) ? c - 32 : c)};
  }
  for (const CharRow& row : charRows) {
    const bool shifted = static_cast<char32_t>(row.shifted) == c && row.shifted != row.plain;
    if (static_cast<char32_t>(row.plain) != c && !shifted) {
      continue;
    }
    if (modifiers & Alt) {
      return row.alt;
    }
    if (modifiers & Ctrl) {
      return row.ctrl;
    }
    const bool shift = shifted || (modifiers & Shift);
    return {row.scan, static_cast<uint8_t>(shift ? row.shifted : row.plain)};
  }
  // Text beyond ASCII: the code page's byte with no scan code, as Alt and the keypad type it.
  const int b = Cp437OfUnicode(c);
  return b < 0 ? None : KeyStroke{0, static_cast<uint8_t>(b)};
}

KeyStroke PairOf(const Key& key) {
  switch (key.kind) {
    case Key::Kind::Named:
      return PairOfNamed(key.named, key.modifiers);
    case Key::Kind::Char:
      return PairOfChar(key.ch, key.modifiers);
    case Key::Kind::Pair:
      break;
  }
  return key.pair;
}

// xterm's modifier parameter (1 + Shift 1, Alt 2, Ctrl 4; kitty adds Super and more, and
// the lock keys, which do not change the pair).
uint8_t ModifiersOf(int parameter) {
  return parameter >= 2 ? static_cast<uint8_t>((parameter - 1) & 7) : 0;
}

// CSI n ~ (VT220, xterm, tmux, rxvt, the Linux console): the key of n.
std::optional<Key> TildeKey(int n, uint8_t modifiers) {
  struct Row {
    int number;
    Named key;
    uint8_t extra;  // rxvt and the Linux console send Shift-F3..F10 as F13..F20
  };
  // clang-format off
  static constexpr Row rows[] = {
    {1, Named::Home, 0},    {2, Named::Ins, 0},     {3, Named::Del, 0},     {4, Named::End, 0},
    {5, Named::PgUp, 0},    {6, Named::PgDn, 0},    {7, Named::Home, 0},    {8, Named::End, 0},
    {11, Named::F1, 0},     {12, Named::F2, 0},     {13, Named::F3, 0},     {14, Named::F4, 0},
    {15, Named::F5, 0},     {17, Named::F6, 0},     {18, Named::F7, 0},     {19, Named::F8, 0},
    {20, Named::F9, 0},     {21, Named::F10, 0},    {23, Named::F11, 0},    {24, Named::F12, 0},
    {25, Named::F3, Shift}, {26, Named::F4, Shift}, {28, Named::F5, Shift}, {29, Named::F6, Shift},
    {31, Named::F7, Shift}, {32, Named::F8, Shift}, {33, Named::F9, Shift}, {34, Named::F10, Shift},
  };
  // clang-format on
  for (const Row& r : rows) {
    if (r.number == n) {
      return NamedKey(r.key, modifiers | r.extra);
    }
  }
  return std::nullopt;
}

// A key given by its character code: CSI 27;m;code~ (modifyOtherKeys) and CSI code;m u (the
// kitty protocol, fixterms, libvterm, tmux's extended keys).
std::optional<Key> CodeKey(int code, uint8_t modifiers) {
  switch (code) {
    case 8:
    case 127:
      return NamedKey(Named::Bksp, modifiers);
    case 9:
      return NamedKey(Named::Tab, modifiers);
    case 13:
      return NamedKey(Named::Enter, modifiers);
    case 27:
      return NamedKey(Named::Esc, modifiers);
    default:
      break;
  }
  // The kitty protocol's keypad keys (NumLock on: digits; off: the cursor block with char 0).
  struct KeypadRow {
    int code;
    KeyStroke pair;
  };
  // clang-format off
  static constexpr KeypadRow keypad[] = {
    {57399, {82, '0'}}, {57400, {79, '1'}}, {57401, {80, '2'}}, {57402, {81, '3'}},
    {57403, {75, '4'}}, {57404, {76, '5'}}, {57405, {77, '6'}}, {57406, {71, '7'}},
    {57407, {72, '8'}}, {57408, {73, '9'}}, {57409, {83, '.'}}, {57410, {224, '/'}},
    {57411, {55, '*'}}, {57412, {74, '-'}}, {57413, {78, '+'}}, {57415, {13, '='}},
    {57416, {51, ','}}, {57417, {75, 0}},   {57418, {77, 0}},   {57419, {72, 0}},
    {57420, {80, 0}},   {57421, {73, 0}},   {57422, {81, 0}},   {57423, {71, 0}},
    {57424, {79, 0}},   {57425, {82, 0}},   {57426, {83, 0}},
  };
  // clang-format on
  if (code == 57414) {
    return NamedKey(Named::KpEnter, modifiers);
  }
  if (code == 57427) {
    return NamedKey(Named::KpBegin, modifiers);
  }
  for (const KeypadRow& k : keypad) {
    if (k.code == code) {
      return PairKey(k.pair.scanCode, k.pair.charCode);
    }
  }
  if (code < 32 || (code >= 0xE000 && code <= 0xF8FF)) {
    return std::nullopt;  // lock, modifier and media keys of the private use area
  }
  return CharKey(static_cast<char32_t>(code), modifiers);
}

// The final letters of CSI and SS3 sequences, one table for both introducers: the key, the
// introducers it follows and the modifiers the letter itself adds to the sequence's own.
enum Introducer : uint8_t { AfterCsi = 1, AfterSs3 = 2, AfterEither = AfterCsi | AfterSs3 };

struct FinalLetter {
  char final;
  Named key;
  uint8_t after;
  uint8_t modifiers;
};
// clang-format off
constexpr FinalLetter finalLetters[] = {
  // xterm, VT220, tmux, the Linux console: the cursor keys, Home and End, the keypad's 5, F1..F4
  {'A', Named::Up,      AfterEither, 0},  {'B', Named::Down,  AfterEither, 0},
  {'C', Named::Right,   AfterEither, 0},  {'D', Named::Left,  AfterEither, 0},
  {'H', Named::Home,    AfterEither, 0},  {'F', Named::End,   AfterEither, 0},
  {'E', Named::KpBegin, AfterEither, 0},
  {'P', Named::F1,      AfterEither, 0},  {'Q', Named::F2,    AfterEither, 0},
  {'R', Named::F3,      AfterEither, 0},  {'S', Named::F4,    AfterEither, 0},
  {'Z', Named::Tab,     AfterCsi,    Shift},  // back tab
  {'M', Named::KpEnter, AfterSs3,    0},      // the keypad's Enter in application mode
  // rxvt: the arrows with Shift after CSI, with Ctrl after SS3
  {'a', Named::Up,      AfterCsi,    Shift},  {'b', Named::Down,  AfterCsi,    Shift},
  {'c', Named::Right,   AfterCsi,    Shift},  {'d', Named::Left,  AfterCsi,    Shift},
  {'a', Named::Up,      AfterSs3,    Ctrl},   {'b', Named::Down,  AfterSs3,    Ctrl},
  {'c', Named::Right,   AfterSs3,    Ctrl},   {'d', Named::Left,  AfterSs3,    Ctrl},
};
// clang-format on

// The key of a final letter after the given introducer, with the sequence's modifiers.
std::optional<Key> FinalLetterKey(char final, Introducer introducer, uint8_t modifiers) {
  for (const FinalLetter& f : finalLetters) {
    if (f.final == final && (f.after & introducer) != 0) {
      return NamedKey(f.key, static_cast<uint8_t>(modifiers | f.modifiers));
    }
  }
  return std::nullopt;
}

// A control sequence as read, before it means anything: ESC [, a private prefix, the
// parameters with their sub-parameters, any intermediate bytes and the final byte.
struct CsiRecord {
  static constexpr int MaxParameters = 8;  // further ones are counted, not kept
  char prefix = 0;                         // ? > < =, or none
  int count = 0;                           // parameters given; an empty one counts
  int params[MaxParameters] = {-1, -1, -1, -1, -1, -1, -1, -1};  // -1: left out
  int sub[MaxParameters] = {-1, -1, -1, -1, -1, -1, -1, -1};     // after ':' (kitty: the event)
  bool intermediates = false;
  char final = 0;

  int Param(int k) const { return k < MaxParameters && count > k ? params[k] : -1; }
  int Sub(int k) const { return k < MaxParameters && count > k ? sub[k] : -1; }
};

struct CsiRead {
  size_t length = 0;                // 0: more bytes are needed
  std::optional<CsiRecord> record;  // none: the bytes are dropped
  bool unfinished = false;          // too long and not ended yet: its rest is to be passed over
};

// Reads the control sequence at the start of b, which begins with ESC [ and a byte other
// than '['. A sequence not ended within MaxSequence bytes, or by the time out, is dropped.
CsiRead ReadCsi(std::string_view b, bool timedOut) {
  constexpr size_t MaxSequence = 64;
  const auto dropOrWait = [&] {
    if (timedOut) {
      return CsiRead{b.size(), std::nullopt};
    }
    return b.size() >= MaxSequence ? CsiRead{b.size(), std::nullopt, true} : CsiRead{};
  };
  CsiRecord r;
  size_t i = 2;
  if (b[i] == '?' || b[i] == '>' || b[i] == '<' || b[i] == '=') {
    r.prefix = b[i++];
  }
  bool inSub = false;
  for (; i < b.size(); ++i) {
    const char c = b[i];
    if (c >= '0' && c <= '9') {
      r.count = std::max(r.count, 1);
      if (r.count <= CsiRecord::MaxParameters) {
        int& slot = inSub ? r.sub[r.count - 1] : r.params[r.count - 1];
        slot = std::min((slot < 0 ? 0 : slot) * 10 + (c - '0'), 1000000);
      }
    } else if (c == ';') {
      r.count = std::max(r.count, 1) + 1;
      inSub = false;
    } else if (c == ':') {
      inSub = true;
    } else if (c >= 0x30 && c <= 0x3F) {
      // other parameter bytes: kept in the length, not in the meaning
    } else {
      break;
    }
  }
  if (i >= b.size()) {
    return dropOrWait();
  }
  if (b[i] != '$' || r.prefix != 0) {  // CSI n $ is rxvt's Shift form, '$' its final byte
    while (i < b.size() && b[i] >= 0x20 && b[i] <= 0x2F) {
      r.intermediates = true;
      ++i;
    }
    if (i >= b.size()) {
      return dropOrWait();
    }
    if (b[i] < 0x40 || b[i] > 0x7E) {
      return {i, std::nullopt};  // broken off: drop it, the byte starts anew
    }
  }
  r.final = b[i];
  const size_t length = i + 1;
  if (length > MaxSequence) {
    return {length, std::nullopt};
  }
  return {length, r};
}

// What a control sequence means as a key; the terminal's answers mean none.
std::optional<Key> KeyOfCsi(const CsiRecord& r) {
  if (r.prefix != 0 || r.intermediates) {
    return std::nullopt;  // other answers (DA2, XTQMODKEYS, ...)
  }
  if (r.Sub(1) == 3) {
    return std::nullopt;  // a kitty key release
  }
  const int p0 = r.Param(0);
  const uint8_t modifiers = ModifiersOf(r.Param(1));
  switch (r.final) {
    case '~':
      if (p0 == 27) {  // modifyOtherKeys
        const int code = r.Param(2);
        return code < 0 ? std::nullopt : CodeKey(code, modifiers);
      }
      return TildeKey(p0, modifiers);
    case '^':  // rxvt: Ctrl
      return TildeKey(p0, Ctrl);
    case '$':  // rxvt: Shift
      return TildeKey(p0, Shift);
    case '@':  // rxvt: Ctrl and Shift
      return TildeKey(p0, Ctrl | Shift);
    case 'u':
      return p0 < 0 ? std::nullopt : CodeKey(p0, modifiers);
    case 'R':
      // CSI 1;m R is xterm's modified F3; any other with parameters is a cursor position report
      if (r.count != 0 && (p0 != 1 || r.count < 2)) {
        return std::nullopt;
      }
      break;
    case 'a':
    case 'b':
    case 'c':
    case 'd':
      return FinalLetterKey(r.final, AfterCsi, 0);  // rxvt's forms take no modifier parameter
    default:
      break;
  }
  return FinalLetterKey(r.final, AfterCsi, modifiers);
}

}  // namespace

struct KeyDecoder::Parsed {
  size_t length = 0;  // 0: more bytes are needed
  std::optional<Key> key;
};

std::chrono::milliseconds EscWaitFromEnvironment() {
  if (const char* value = std::getenv("ZEL_ESCDELAY")) {
    char* end = nullptr;
    const long ms = std::strtol(value, &end, 10);
    if (end != value && *end == '\0' && ms >= 0 && ms <= 10000) {
      return std::chrono::milliseconds(ms);
    }
  }
  return DefaultEscWait;
}

void KeyDecoder::Feed(std::string_view bytes) {
  pending_.append(bytes);
  waited_ = std::chrono::milliseconds{0};
  Decode(false);
}

void KeyDecoder::Elapsed(std::chrono::milliseconds duration) {
  if (!Holding()) {
    return;
  }
  waited_ += duration;
  if (waited_ >= WaitFor()) {
    Decode(true);
    waited_ = std::chrono::milliseconds{0};
  }
}

std::optional<KeyStroke> KeyDecoder::Take() {
  if (keys_.empty()) {
    return std::nullopt;
  }
  const KeyStroke key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<std::chrono::milliseconds> KeyDecoder::TimeToDecide() const {
  if (!Holding()) {
    return std::nullopt;
  }
  const auto left = WaitFor() - waited_;
  return left.count() > 0 ? left : std::chrono::milliseconds{0};
}

std::chrono::milliseconds KeyDecoder::WaitFor() const {
  // Esc alone, or Esc Esc (Alt-Esc, or the start of an rxvt Alt sequence): the Esc wait.
  const bool escapes = pending_.find_first_not_of('\x1b') == std::string::npos;
  return skip_ == Skip::None && escapes && pending_.size() <= 2 ? options_.escWait : SequenceWait;
}

void KeyDecoder::Decode(bool timedOut) {
  if (timedOut && skip_ != Skip::None) {
    skip_ = Skip::None;  // a string or an overlong sequence never ended: what is held goes
    pending_.clear();
    return;
  }
  const std::string_view bytes = pending_;
  size_t at = 0;  // what is decoded goes from pending_ at the end, in one step
  while (at < bytes.size()) {
    if (skip_ != Skip::None) {
      at += SkipRest(bytes.substr(at));
      if (skip_ != Skip::None) {
        break;  // its end has not come yet
      }
      continue;
    }
    Parsed p = ParseOne(bytes.substr(at), timedOut);
    if (p.length == 0) {
      break;
    }
    const bool sequence = bytes[at] == '\x1b' && p.length > 2;
    at += p.length;
    if (p.key && sequence && p.key->kind == Key::Kind::Named && options_.linuxConsole &&
        options_.heldModifiers != nullptr) {
      p.key->modifiers |= options_.heldModifiers();
    }
    if (p.key) {
      const KeyStroke pair = PairOf(*p.key);
      if (pair != None) {
        keys_.push_back(pair);
      }
    }
  }
  pending_.erase(0, at);
}

// Esc before a key or a sequence gives it Alt (rxvt sends Alt so before whole sequences); a
// run of three Escs or more means what two mean, so each Esc beyond two goes as it comes.
KeyDecoder::Parsed KeyDecoder::ParseOne(std::string_view b, bool timedOut) {
  if (b[0] != '\x1b') {
    return ParseText(b, timedOut);
  }
  if (b.size() < 2 || b[1] != '\x1b') {
    return ParseEscape(b, timedOut);
  }
  if (b.size() >= 3 && b[2] == '\x1b') {
    return {1, std::nullopt};
  }
  return WithAlt(ParseEscape(b.substr(1), timedOut));
}

// The bytes from an Esc that another Esc does not follow.
KeyDecoder::Parsed KeyDecoder::ParseEscape(std::string_view b, bool timedOut) {
  if (b.size() == 1) {
    return timedOut ? Parsed{1, NamedKey(Named::Esc)} : Parsed{};
  }
  switch (b[1]) {
    case '[':
      return ParseCsi(b, timedOut);
    case 'O':
      return ParseSs3(b, timedOut);
    case ']':  // OSC
    case 'P':  // DCS
    case '_':  // APC
    case '^':  // PM
      return ParseStringStart(b, timedOut);
    case '\t':
      if (options_.linuxConsole) {
        return {2, NamedKey(Named::Tab, Shift)};
      }
      break;
    default:
      break;
  }
  return WithAlt(ParseText(b.substr(1), timedOut));  // Esc before a key: that key with Alt
}

// What follows an Esc, with the Esc in its length and Alt in its key.
KeyDecoder::Parsed KeyDecoder::WithAlt(Parsed inner) {
  if (inner.length == 0) {
    return {};
  }
  if (inner.key) {
    inner.key->modifiers |= Alt;
  }
  return {inner.length + 1, inner.key};
}

// Alone after the wait, ESC ] ESC P ESC _ ESC ^ are Alt with that character; with anything
// after them they begin a string, which is passed over up to its end. (SOS, ESC X, is not
// taken for one: Alt-X with Shift or Caps Lock sends it.)
KeyDecoder::Parsed KeyDecoder::ParseStringStart(std::string_view b, bool timedOut) {
  if (b.size() == 2) {
    return timedOut ? Parsed{2, CharKey(static_cast<unsigned char>(b[1]), Alt)} : Parsed{};
  }
  skip_ = Skip::String;
  return {2, std::nullopt};
}

// Passes over what belongs to the sequence or string being skipped, and returns its length;
// skip_ is None again once its end was found.
size_t KeyDecoder::SkipRest(std::string_view b) {
  if (skip_ == Skip::Sequence) {
    // Parameter and intermediate bytes go on; a final byte ends it, and any other byte
    // breaks it off and is read anew.
    for (size_t i = 0; i < b.size(); ++i) {
      const auto c = static_cast<uint8_t>(b[i]);
      if (c < 0x20 || c > 0x3F) {
        skip_ = Skip::None;
        return (c >= 0x40 && c <= 0x7E) ? i + 1 : i;
      }
    }
    return b.size();
  }
  // A string ends at BEL or ST (ESC \); CAN and SUB cancel it; an Esc before anything else
  // ends it too, and is read anew.
  const size_t end = b.find_first_of("\x07\x18\x1a\x1b");
  if (end == std::string_view::npos) {
    return b.size();
  }
  if (b[end] != '\x1b') {
    skip_ = Skip::None;
    return end + 1;
  }
  if (end + 1 == b.size()) {
    return end;  // perhaps the start of ST: held until the next byte
  }
  skip_ = Skip::None;
  return b[end + 1] == '\\' ? end + 2 : end;
}

// A byte other than Esc: a character, a control key, or UTF-8 text.
KeyDecoder::Parsed KeyDecoder::ParseText(std::string_view b, bool timedOut) const {
  const auto c0 = static_cast<uint8_t>(b[0]);
  if (c0 < 0x80) {
    switch (c0) {
      case 0x00:
        return {1, CharKey('2', Ctrl)};
      case 0x08:
      case 0x7F:
        return {1, NamedKey(Named::Bksp, c0 == options_.eraseByte ? 0 : Ctrl)};
      case 0x09:
        return {1, NamedKey(Named::Tab)};
      case 0x0A:
        return {1, NamedKey(Named::Enter, Ctrl)};  // Ctrl-J stands in for Ctrl-Enter
      case 0x0D:
        return {1, NamedKey(Named::Enter)};
      case 0x1C:
        return {1, CharKey('\\', Ctrl)};
      case 0x1D:
        return {1, CharKey(']', Ctrl)};
      case 0x1E:
        return {1, CharKey('6', Ctrl)};
      case 0x1F:
        return {1, CharKey('-', Ctrl)};
      default:
        break;
    }
    if (c0 < 0x20) {
      return {1, CharKey(U'a' + c0 - 1, Ctrl)};
    }
    return {1, CharKey(c0)};
  }
  // UTF-8 text.
  const size_t length = c0 >= 0xF0 ? 4 : c0 >= 0xE0 ? 3 : c0 >= 0xC2 ? 2 : 0;
  if (length == 0 || c0 > 0xF4) {
    return {1, std::nullopt};  // not a lead byte
  }
  for (size_t i = 1; i < length; ++i) {
    if (i >= b.size()) {
      return timedOut ? Parsed{b.size(), std::nullopt} : Parsed{};
    }
    if ((static_cast<uint8_t>(b[i]) & 0xC0) != 0x80) {
      return {i, std::nullopt};
    }
  }
  char32_t c = c0 & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    c = (c << 6) | (static_cast<uint8_t>(b[i]) & 0x3F);
  }
  return {length, CharKey(c)};
}

KeyDecoder::Parsed KeyDecoder::ParseCsi(std::string_view b, bool timedOut) {
  if (b.size() == 2) {
    return timedOut ? Parsed{2, CharKey('[', Alt)} : Parsed{};
  }
  if (b[2] == '[') {  // Linux console F1..F5: ESC [ [ A..E
    if (b.size() == 3) {
      return timedOut ? Parsed{3, std::nullopt} : Parsed{};
    }
    if (b[3] >= 'A' && b[3] <= 'E') {
      return {4, NamedKey(static_cast<Named>(static_cast<int>(Named::F1) + b[3] - 'A'))};
    }
    return {4, std::nullopt};
  }
  const CsiRead read = ReadCsi(b, timedOut);
  if (read.unfinished) {
    skip_ = Skip::Sequence;
  }
  if (!read.record) {
    return {read.length, std::nullopt};
  }
  const CsiRecord& r = *read.record;
  if (r.prefix == '?') {
    if (r.final == 'u') {
      const int flags = r.Param(0);
      replies_.kittyFlags = flags < 0 ? 0 : flags;
    } else if (r.final == 'c') {
      replies_.deviceAttributes = true;
    }
    return {read.length, std::nullopt};
  }
  return {read.length, KeyOfCsi(r)};
}

KeyDecoder::Parsed KeyDecoder::ParseSs3(std::string_view b, bool timedOut) {
  if (b.size() == 2) {
    return timedOut ? Parsed{2, CharKey('O', Alt)} : Parsed{};
  }
  // Some terminals put a modifier digit between: ESC O 5 P.
  size_t i = 2;
  int modifier = 0;
  while (i < b.size() && b[i] >= '0' && b[i] <= '9' && i < 6) {
    modifier = modifier * 10 + (b[i] - '0');
    ++i;
  }
  if (i >= b.size()) {
    return timedOut ? Parsed{b.size(), std::nullopt} : Parsed{};
  }
  const char final = b[i];
  const size_t length = i + 1;
  if (const std::optional<Key> key = FinalLetterKey(final, AfterSs3, ModifiersOf(modifier))) {
    return {length, key};
  }
  // The keypad in application mode: ESC O j..y are * + , - . / 0..9.
  if (final >= 'j' && final <= 'y') {
    static constexpr char keypad[] = "*+,-./0123456789";
    return {length, CharKey(static_cast<unsigned char>(keypad[final - 'j']))};
  }
  if (static_cast<uint8_t>(final) < 0x20 || final == 0x7F) {
    return {i, std::nullopt};
  }
  return {length, std::nullopt};
}

}  // namespace zel
