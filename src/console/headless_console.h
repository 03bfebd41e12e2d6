// A console without a terminal: the same text memory, a scripted key source, and questions
// about cells. Installs itself when constructed and clears the text memory.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"

namespace zel {

// The script has no key left: a screen waited for one key more than the test gave it.
struct KeyScriptEnded : std::runtime_error {
  KeyScriptEnded() : std::runtime_error("key script ended") {}
};

// The program ended (quit, break, I/O error) with this status and these texts.
struct ProcessEnded : std::runtime_error {
  ProcessEnded(int s, std::string out, std::string err)
      : std::runtime_error("process ended"),
        status(s),
        toStdout(std::move(out)),
        toStderr(std::move(err)) {}
  int status;
  std::string toStdout;
  std::string toStderr;
};

class HeadlessConsole : public ConsoleBackend {
 public:
  explicit HeadlessConsole(std::vector<KeyStroke> keys = {});
  ~HeadlessConsole() override;

  void Push(KeyStroke key) { keys_.push_back(key); }
  void Push(const std::vector<KeyStroke>& keys) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
  }
  size_t KeysLeft() const { return keys_.size(); }

  // Cell questions, 1-based (column, row).
  std::string Text(int column, int row, int length) const;
  std::string Row(int row) const { return Text(1, row, 80); }
  uint8_t CharAt(int column, int row) const;
  TextAttribute AttributeAt(int column, int row) const;

  BitSeven bitSeven() const { return bitSeven_; }
  bool fullScreen() const { return fullScreen_; }
  int showCount() const { return showCount_; }
  int suspendCount() const { return suspendCount_; }
  // The cursor as the program last set it.
  CursorState cursor() const { return cursor_; }
  // The cells as the last key wait showed them.
  const TextMemory& shown() const { return shown_; }

  void Show(const TextMemory& cells) override;
  KeyStroke NextKeyStroke() override;
  void SetCursor(CursorState cursor) override { cursor_ = cursor; }
  void SetBitSeven(BitSeven meaning) override { bitSeven_ = meaning; }
  void Suspend() override { ++suspendCount_; }
  void EnterFullScreen() override { fullScreen_ = true; }
  void LeaveFullScreen() override { fullScreen_ = false; }
  [[noreturn]] void EndProcess(int status, std::string_view toStdout,
                               std::string_view toStderr) override;

 private:
  std::deque<KeyStroke> keys_;
  TextMemory shown_{};
  BitSeven bitSeven_ = BitSeven::Blinking;
  CursorState cursor_{};
  bool fullScreen_ = false;
  int showCount_ = 0;
  int suspendCount_ = 0;
  ConsoleBackend* previous_ = nullptr;
};

}  // namespace zel
