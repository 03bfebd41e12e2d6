// How the 4DOS shell reads numbers, characters and keys.
#include "inifile/shell_rules.h"

#include <algorithm>
#include <span>
#include <string>

#include "model/ascii.h"
#include "model/key_directives.h"

namespace zel {
namespace {

// Names of the history window and the directory window in older shells, which the shell
// refuses now.
constexpr std::string_view namesRefusedNow[] = {
    "HistWinColor", "HistWinLeft", "HistWinTop",  "HistWinWidth", "HistWinHeight", "HistWinBegin",
    "HistWinDel",   "HistWinEdit", "HistWinEnd",  "HistWinExec",  "NormalHWinKey", "CDWinLeft",
    "CDWinTop",     "CDWinWidth",  "CDWinHieght", "CDWinHeight",  "CDWinColors"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number the digits at the start of the text make, up to `limit`; nothing without a
// first digit or past the limit.
std::optional<int> LeadingDigits(std::string_view text, int limit) {
  if (text.empty() || !IsDigit(text[0])) {
    return std::nullopt;
  }
  int value = 0;
  for (size_t i = 0; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) {
      return std::nullopt;
    }
  }
  return value;
}

bool StartsCaseBlind(std::string_view text, std::string_view prefix) {
  return prefix.size() <= text.size() && EqualCaseBlind(text.substr(0, prefix.size()), prefix);
}

// The modifier a word names by a unique prefix: "Alt", "Ctrl", "Shift"; empty for none.
std::string_view ModifierOf(std::string_view word) {
  constexpr std::string_view modifiers[] = {"Alt", "Ctrl", "Shift"};
  std::string_view found;
  for (std::string_view modifier : modifiers) {
    if (!word.empty() && StartsCaseBlind(modifier, word)) {
      if (!found.empty()) {
        return {};
      }
      found = modifier;
    }
  }
  return found;
}

// A key name as the shell reads it: each word before a dash a modifier by a unique prefix,
// the last word the name of a key with those modifiers, whole or by a unique prefix ("Ent",
// "Sh-F1"). `accepts` filters the rows of the key-name table that count. Its row, or null.
template <class Accepts>
const KeyNameRow* KeyNameRowOf(std::string_view text, Accepts accepts) {
  const size_t dash = text.rfind('-');
  std::string prefix;  // the modifiers as the table writes them, "Shift-"
  for (size_t start = 0; dash != std::string_view::npos && start < dash;) {
    const size_t end = std::min(text.find('-', start), dash);
    const std::string_view modifier = ModifierOf(text.substr(start, end - start));
    if (modifier.empty()) {
      return nullptr;
    }
    prefix += std::string(modifier) + "-";
    start = end + 1;
  }
  const std::string_view base = dash == std::string_view::npos ? text : text.substr(dash + 1);
  if (base.empty()) {
    return nullptr;
  }
  const KeyNameRow* found = nullptr;
  int prefixes = 0;
  for (const KeyNameRow& row : KeyNameTable()) {
    if (!accepts(row) || EqualCaseBlind(row.name, "Alt-255") ||
        !StartsCaseBlind(row.name, prefix) ||
        row.name.find('-', prefix.size()) != std::string_view::npos) {
      continue;
    }
    const std::string_view rowBase = row.name.substr(prefix.size());
    if (EqualCaseBlind(rowBase, base)) {
      return &row;
    }
    if (StartsCaseBlind(rowBase, base) && (found == nullptr || found->name != row.name)) {
      found = &row;
      ++prefixes;
    }
  }
  return prefixes == 1 ? found : nullptr;
}

template <class Accepts>
bool ReadsAsKeyName(std::string_view text, Accepts accepts) {
  return KeyNameRowOf(text, accepts) != nullptr;
}

bool AnyKey(const KeyNameRow&) { return true; }
// A key that types a character: the shell takes its name as a character.
bool TypesCharacter(const KeyNameRow& row) { return row.charCode != 0 && row.charCode != 224; }

}  // namespace

std::optional<int> ReadShellNumber(std::string_view value, bool signedItem) {
  const bool sign = value.starts_with('+') || value.starts_with('-');
  if (sign && !signedItem) {
    return std::nullopt;
  }
  const std::optional<int> digits = LeadingDigits(sign ? value.substr(1) : value, 65535);
  if (!digits) {
    return std::nullopt;
  }
  return value.starts_with('-') ? -*digits : *digits;
}

bool ShellReadsCharacter(std::string_view value) {
  if (value.size() == 1) {
    return true;
  }
  if (IsDigit(value[0])) {
    return LeadingDigits(value, 255).has_value();
  }
  return ReadsAsKeyName(value, TypesCharacter);
}

KeyVerdict ShellKeyVerdict(std::string_view key) {
  if (key.starts_with('@')) {
    const std::optional<int> scan = LeadingDigits(key.substr(1), 255);
    return scan && *scan > 0 ? KeyVerdict::Taken : KeyVerdict::Refused;
  }
  if (!key.empty() && IsDigit(key[0])) {
    const std::optional<int> code = LeadingDigits(key, 255);
    return code && *code > 0 ? KeyVerdict::Taken : KeyVerdict::Refused;
  }
  if (key.size() == 1 || key.starts_with('-') || ReadsAsKeyName(key, AnyKey)) {
    return KeyVerdict::Taken;
  }
  return KeyVerdict::Refused;
}

std::string ShellKeyIdentity(std::string_view key) {
  if (key.starts_with('@')) {
    return "S" + std::to_string(LeadingDigits(key.substr(1), 255).value_or(0));
  }
  if (!key.empty() && IsDigit(key[0])) {
    return "C" + std::to_string(LeadingDigits(key, 255).value_or(0));
  }
  if (key.size() == 1) {
    return "C" + std::to_string(static_cast<unsigned char>(UpperAscii(key[0])));
  }
  if (const KeyNameRow* row = KeyNameRowOf(key, AnyKey)) {
    return TypesCharacter(*row) ? "C" + std::to_string(row->charCode)
                                : "S" + std::to_string(row->scanCode);
  }
  std::string upper(key);
  std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
  return upper;
}

bool IsNameRefusedNow(std::string_view name) {
  return std::any_of(std::begin(namesRefusedNow), std::end(namesRefusedNow),
                     [name](std::string_view listed) { return EqualCaseBlind(listed, name); });
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace zel
