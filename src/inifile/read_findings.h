// What a read found in a line, as data: a kind, which says what the shell does with the line
// and what a save does with it, and the texts its message names. One table holds the
// messages.
#pragma once

#include <cstdint>
#include <string>

#include "inifile/ini_file.h"

namespace zel {

enum class FindingKind : uint8_t {
  Comments,          // the first comment line; count: how many the file has
  HeaderNotWritten,  // [4DOS] or [Primary] before [Secondary]
  FourDosAfterSecondary,
  PrimaryAfterSecondary,
  ForeignSection,
  BadHeader,
  NoName,
  UnknownName,
  OlderSecondaryName,  // "2" and a name
  NameRefusedNow,
  Ambiguous,
  NotInCatalogue,  // a shell item zel does not edit
  PrefixName,
  NoEquals,
  NoValue,
  ValueRefused,    // saved: why
  ValueRewritten,  // saved: the text a save writes
  NotHeld,         // a value the shell takes that zel cannot hold as it reads it
  ValueTooLong,    // a value too long for the line a save writes
  StringComment,
  PathWords,
  ClearKeyMap,
  ClearKeyMapKeys,  // count: the key lines above it that it empties
  SetAgain,         // count: the line that wins
  TextSetAgain,     // count: the earlier line
  KeyRefused,
  KeyWords,
  KeyTableFull,  // count: the keys of the table; saved: how many it takes
  KeyListFull,
  ShellStops,  // count: the line's length
  OnlyLineWithoutEnd,
  EndOfFileMark,
  ColorDirRewritten,  // saved: the text a save writes
  ColorDirDropped,
  FileCompletionCapitals,
};

// What a finding names: the directive ("History"), the name or word as written, the value,
// the text a save writes or why a value is refused, and a number.
struct LineFinding {
  int line = 0;
  FindingKind kind = FindingKind::Comments;
  std::string name;
  std::string written;
  std::string value;
  std::string saved;
  int count = 0;
};

// The finding as the check shows it.
ReadFinding RenderFinding(const LineFinding& finding);

}  // namespace zel
