// Terminal input to PC key pairs. The decoder is fed bytes and the time that passed, and
// yields each key as the enhanced BIOS read delivers it. It accepts every terminal's dialect
// at all times (xterm and VT220, modifyOtherKeys, the kitty protocol, tmux, rxvt, the Linux
// console), joins sequences split across reads, drops unknown sequences and strings (OSC, DCS,
// APC, PM) whole, and keeps the terminal's answers to the start-up probe apart from the keys.
// Its work is linear in the bytes fed, whatever they are: an overlong sequence or a string is
// passed over as it arrives, never held or read again.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/key_stroke.h"

namespace zel {

// How long a lone Esc waits for a following byte before it counts as the Esc key.
constexpr std::chrono::milliseconds DefaultEscWait{40};
// How long the rest of a started sequence may take before the part is dropped.
constexpr std::chrono::milliseconds SequenceWait{100};

struct KeyDecoderOptions {
  std::chrono::milliseconds escWait = DefaultEscWait;
  uint8_t eraseByte = 0x7F;   // the terminal's erase character: Backspace; the other of 08/7F
                              // is Ctrl-Backspace
  bool linuxConsole = false;  // ESC Tab is Shift-Tab there (Debian's console keymap)
  // On the Linux console: the modifiers held now (KeyModifier bits), which its sequences for
  // function and cursor keys leave out; nothing when unknown.
  uint8_t (*heldModifiers)() = nullptr;
};

// The modifier bits of heldModifiers.
enum KeyModifier : uint8_t { ShiftHeld = 1, AltHeld = 2, CtrlHeld = 4 };

// ZEL_ESCDELAY (milliseconds) when set to a number, else DefaultEscWait.
std::chrono::milliseconds EscWaitFromEnvironment();

// What the terminal answered to the start-up probe.
struct TerminalReplies {
  std::optional<int> kittyFlags;  // CSI ? flags u: the kitty keyboard protocol is there
  bool deviceAttributes = false;  // CSI ? ... c: the end of the answers
};

class KeyDecoder {
 public:
  explicit KeyDecoder(KeyDecoderOptions options = {}) : options_(options) {}

  // Bytes read from the terminal; the wait for a following byte starts again.
  void Feed(std::string_view bytes);
  // Time passed without input. A lone Esc becomes the Esc key after escWait; a started
  // sequence or string left incomplete for SequenceWait is dropped.
  void Elapsed(std::chrono::milliseconds duration);
  // The next complete key, in the order typed.
  std::optional<KeyStroke> Take();
  // How long until Elapsed would decide about input held back; nothing when none is held.
  std::optional<std::chrono::milliseconds> TimeToDecide() const;

  const TerminalReplies& replies() const { return replies_; }

 private:
  struct Parsed;
  // What is being passed over: the rest of a control sequence too long to keep, or a string.
  enum class Skip : uint8_t { None, Sequence, String };

  void Decode(bool timedOut);
  Parsed ParseOne(std::string_view bytes, bool timedOut);
  Parsed ParseEscape(std::string_view bytes, bool timedOut);
  Parsed ParseText(std::string_view bytes, bool timedOut) const;
  Parsed ParseCsi(std::string_view bytes, bool timedOut);
  Parsed ParseSs3(std::string_view bytes, bool timedOut);
  Parsed ParseStringStart(std::string_view bytes, bool timedOut);
  static Parsed WithAlt(Parsed inner);
  size_t SkipRest(std::string_view bytes);
  bool Holding() const { return !pending_.empty() || skip_ != Skip::None; }
  std::chrono::milliseconds WaitFor() const;

  KeyDecoderOptions options_;
  std::string pending_;
  Skip skip_ = Skip::None;
  std::chrono::milliseconds waited_{0};
  std::deque<KeyStroke> keys_;
  TerminalReplies replies_;
};

}  // namespace zel
