// Bounded texts: storing a longer text keeps its beginning and drops the rest, silently.
// Several parsers rely on that rule ('BRIGHT' is stored as "BRI").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

template <size_t N>
class FixedText {
 public:
  constexpr FixedText() = default;
  constexpr FixedText(std::string_view text) { Assign(text); }  // NOLINT: implicit on purpose

  constexpr void Assign(std::string_view text) {
    length_ = text.size() < N ? text.size() : N;
    for (size_t i = 0; i < length_; ++i) {
      chars_[i] = text[i];
    }
  }
  constexpr FixedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  constexpr void Clear() { length_ = 0; }

  constexpr std::string_view view() const { return std::string_view(chars_.data(), length_); }
  constexpr operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  constexpr size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  static constexpr size_t capacity() { return N; }
  constexpr char operator[](size_t i) const { return chars_[i]; }

  template <size_t M>
  friend constexpr bool operator==(const FixedText& a, const FixedText<M>& b) {
    return a.view() == b.view();
  }
  friend constexpr bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }

 private:
  std::array<char, N> chars_{};
  size_t length_ = 0;
};

}  // namespace zel
