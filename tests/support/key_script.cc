// Key names to key strokes, for the headless console.
#include "support/key_script.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/key_directives.h"

namespace zel {

namespace {

// Scan codes of the US keyboard for the printable ASCII characters (shifted forms too).
uint8_t ScanOfCharacter(char c) {
  // Both tables share row and column, so a character and its shifted form get the same scan code:
  // 's' and 'S' are at index 1 of the third row, giving 30 + 1 = 31.
  static constexpr std::string_view rows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`",
                                              "\\zxcvbnm,./"};
  static constexpr std::string_view shifted[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~",
                                                 "|ZXCVBNM<>?"};
  static constexpr uint8_t firstScan[] = {2, 16, 30, 43};
  if (c == ' ') {
    return 57;
  }
  for (int r = 0; r < 4; ++r) {
    if (auto i = rows[r].find(c); i != std::string_view::npos) {
      return static_cast<uint8_t>(firstScan[r] + i);
    }
    if (auto i = shifted[r].find(c); i != std::string_view::npos) {
      return static_cast<uint8_t>(firstScan[r] + i);
    }
  }
  // A character in neither table, such as a control character, has scan code 0.
  return 0;
}

// The CP437 byte of a UTF-8 character for the few accented letters tests type.
int Cp437OfUtf8(std::string_view text) {
  struct Pair {
    std::string_view utf8;
    uint8_t cp437;
  };
  static constexpr Pair pairs[] = {
      {"\xC3\xA9", 130},
      {"\xC3\xBC", 129},
      {"\xC3\xA4", 132},
      {"\xC3\xB6", 148},
      {"\xC3\x89", 144}
  };
  for (const Pair& p : pairs) {
    if (p.utf8 == text) {
      return p.cp437;
    }
  }
  return -1;
}

[[noreturn]] void Unknown(std::string_view name) {
  std::fprintf(stderr, "key script: unknown key name '%.*s'\n", static_cast<int>(name.size()),
               name.data());
  std::abort();
}

}  // namespace

KeyStroke Key(std::string_view name) {
  // The blank needs a name because Keys splits scripts at blanks.
  if (name == "Space") {
    return {57, ' '};
  }
  if (name == "Alt-255") {
    return {0, 255};  // Alt with 2, 5, 5 on the keypad; its key text is "255"
  }
  // Settles one-byte names before the brace test, so "{" alone is the brace character. "é" is two
  // bytes in UTF-8 and goes on to the last lookup.
  if (name.size() == 1) {
    const char c = name[0];
    return {ScanOfCharacter(c), static_cast<uint8_t>(c)};
  }
  if (name.front() == '{' && name.back() == '}') {
    unsigned scan = 0, ch = 0;
    // sscanf needs a terminated string, which a string_view does not promise, hence the copy.
    // "{76,0}" gives scan 76 and character 0.
    if (std::sscanf(std::string(name).c_str(), "{%u,%u}", &scan, &ch) != 2) {
      Unknown(name);
    }
    return {static_cast<uint8_t>(scan), static_cast<uint8_t>(ch)};
  }
  for (const KeyNameRow& row : KeyNameTable()) {
    if (row.name == name) {
      return {row.scanCode, row.charCode};
    }
  }
  // Accented letters carry only a character code: "é" becomes (0, 130).
  if (int c = Cp437OfUtf8(name); c >= 0) {
    return {0, static_cast<uint8_t>(c)};
  }
  Unknown(name);
}

std::vector<KeyStroke> Keys(std::string_view script) {
  std::vector<KeyStroke> keys;
  size_t i = 0;
  while (i < script.size()) {
    if (script[i] == ' ') {
      ++i;
      continue;
    }
    size_t end = script.find(' ', i);
    if (end == std::string_view::npos) {
      end = script.size();
    }
    std::string_view token = script.substr(i, end - i);
    i = end;
    int repeat = 1;
    // The last star splits off the count, and one in first place is part of the name. So "*" is
    // the star key, and "**3" is that key three times.
    if (auto star = token.rfind('*'); star != std::string_view::npos && star > 0) {
      repeat = std::atoi(std::string(token.substr(star + 1)).c_str());
      token = token.substr(0, star);
    }
    const KeyStroke key = Key(token);
    keys.insert(keys.end(), repeat, key);
  }
  return keys;
}

}  // namespace zel
