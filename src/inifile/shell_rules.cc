// What the 4DOS shell takes in a line and what it refuses, as the check reports it.
#include "inifile/shell_rules.h"

#include <algorithm>
#include <span>
#include <string>

#include "inifile/file_access.h"
#include "model/ascii.h"
#include "model/key_directives.h"

namespace zel {

namespace {

// Directives whose value the shell reads to the end of the line, a comment included.
constexpr std::string_view stringItems[] = {"AutoExecParms", "DescriptionName", "HelpOptions",
                                            "NextINIFile",   "Printer",         "Swapping"};
// Directives whose value the shell reads as one word: a path ends at its first blank.
constexpr std::string_view pathItems[] = {"4StartPath",  "AutoExecPath", "HelpPath", "HistLogName",
                                          "InstallPath", "LogName",      "REXXPath", "TreePath"};

// Names of the history window and the directory window in older shells, which the shell
// refuses now.
constexpr std::string_view namesRefusedNow[] = {
    "HistWinColor", "HistWinLeft", "HistWinTop", "HistWinWidth", "HistWinHeight", "HistWinBegin",
    "HistWinDel",   "HistWinEdit", "HistWinEnd", "HistWinExec",  "NormalHWinKey", "CDWinHeight"};

bool NamedIn(std::span<const std::string_view> names, std::string_view name) {
  return std::any_of(names.begin(), names.end(),
                     [name](std::string_view listed) { return EqualCaseBlind(listed, name); });
}
bool NamedIn(std::span<const std::string_view> names, DirectiveNumber n) {
  return NamedIn(names, DirectiveName(n));
}

}  // namespace

bool IsStringItem(DirectiveNumber n) { return NamedIn(stringItems, n); }
bool IsPathItem(DirectiveNumber n) { return NamedIn(pathItems, n); }
bool IsNameRefusedNow(std::string_view name) { return NamedIn(namesRefusedNow, name); }

bool ShellReadsKey(std::string_view key) {
  const bool scanCode = key.starts_with('@');
  const std::string_view digits = scanCode ? key.substr(1) : key;
  if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
    if (scanCode) {
      return true;
    }
    const std::string_view significant =
        digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    return !significant.empty() && significant.size() <= 3 &&
           std::stoi(std::string(significant)) <= 255;
  }
  if (key.size() == 1 && UpperAscii(key[0]) >= 'A' && UpperAscii(key[0]) <= 'Z') {
    return true;  // a letter key, in either case
  }
  if (EqualCaseBlind(key, "Alt-255")) {
    return false;
  }
  const std::span<const KeyNameRow> names = KeyNameTable();
  return std::any_of(names.begin(), names.end(),
                     [key](const KeyNameRow& row) { return EqualCaseBlind(row.name, key); });
}

std::string RefusalOf(DirectiveNumber n) {
  switch (catalogue.kind[n]) {
    case ValueKind::YesNo:
      return "is not Yes or No";
    case ValueKind::OnOff:
      return "is not On or Off";
    case ValueKind::OffFirstLast:
      return "is not Off, First or Last";
    case ValueKind::Color:
      return "is not a colour";
    default:
      return "is not a number from " + std::to_string(catalogue.minValue[n]) + " to " +
             std::to_string(catalogue.maxValue[n]);
  }
}

bool ShellReadsColour(std::string_view raw) {
  constexpr std::string_view words[] = {"BLACK",  "BLUE",  "GREEN",  "CYAN",  "RED",    "MAGENTA",
                                        "YELLOW", "WHITE", "BRIGHT", "BLINK", "BORDER", "ON"};
  size_t i = 0;
  while (i < raw.size()) {
    const size_t end = std::min(raw.find_first_of(" \t-", i), raw.size());
    const std::string_view word = raw.substr(i, end - i);
    const bool number = word.find_first_not_of("0123456789") == std::string_view::npos;
    const bool named = std::any_of(std::begin(words), std::end(words), [word](std::string_view w) {
      return word.size() >= std::min<size_t>(3, w.size()) && word.size() <= w.size() &&
             EqualCaseBlind(word, w.substr(0, word.size()));
    });
    if (!word.empty() && !number && !named) {
      return false;
    }
    i = end + 1;
  }
  return true;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace zel
