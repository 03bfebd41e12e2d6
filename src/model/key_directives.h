// The key directives: their four groups, the per-section key assignment lists, and the
// key-name table that names a pressed key.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/directive_catalogue.h"
#include "model/fixed_text.h"

namespace zel {

// The four groups of the key mapping screen, indexed 1..4.
struct KeyGroup {
  std::string_view label;  // "[General input]", ...
  DirectiveNumber first;
  DirectiveNumber last;
  int count;
};
constexpr int KeyGroupCount = 4;
// clang-format off
inline constexpr KeyGroup keyGroups[KeyGroupCount + 1] = {
// label               first last count
  {"",                 0,    0,   0},
  {"[General input]",  121,  138, 18},
  {"[Cmd-line Edit]",  141,  157, 17},
  {"[Popup Window]",   161,  168, 8},
  {"[LIST]",           171,  182, 12},
};
// clang-format on

// The group (1..4) of a key directive number; 0 for a number outside every group.
constexpr int KeyGroupOf(DirectiveNumber number) {
  for (int g = 1; g <= KeyGroupCount; ++g) {
    if (number >= keyGroups[g].first && number <= keyGroups[g].last) {
      return g;
    }
  }
  return 0;
}

// One key directive: its number, INI name, group, description and default key text.
struct KeyDirectiveRow {
  DirectiveNumber number;
  std::string_view name;
  int group;
  std::string_view description;
  std::string_view defaultKey;
};
// The 55 key directives in number order.
std::span<const KeyDirectiveRow> KeyDirectiveTable();

constexpr int MaxKeyAssignments = 120;

struct KeyAssignment {
  DirectiveNumber directive = EmptyKeySlot;
  FixedText<15> keyText{"          "};  // a free row holds ten blanks
};

struct KeyAssignmentList {
  KeyAssignment rows[MaxKeyAssignments + 1];  // rows 1..120; row 0 unused
  int count = 0;                              // 0..120
  int cursor = 0;                             // 0..count, 0 only while empty
};

// [section], sections 1 and 2.
extern KeyAssignmentList keyLists[3];

// Both lists empty: count 0, cursor 0, every row free.
void InitKeyLists();
// Appends (directive, keyText) as row count + 1; a full list (120 rows) is left as it is.
void AppendAssignment(KeyAssignmentList& list, DirectiveNumber directive, std::string_view keyText);
// Deletes row r (1..count): the rows after it move down, the last row becomes free.
// A row outside 1..count is ignored.
void DeleteAssignment(KeyAssignmentList& list, int row);

// A key of a row that another directive's row of the same list also has: the key as the
// row names it (one of a list such as "Ctrl-R,Ctrl-Bksp"), and that other directive.
struct KeyClash {
  std::string key;
  DirectiveNumber other;
};
// The first clash of row r (1..count) with the other rows; key names compare without regard
// to case. Rows of the same directive do not clash.
std::optional<KeyClash> FindKeyClash(const KeyAssignmentList& list, int row);

// A named key and the (scan code, character code) pair that produces it. A name with two
// pairs has two rows.
struct KeyNameRow {
  std::string_view name;
  uint8_t scanCode;
  uint8_t charCode;
};
std::span<const KeyNameRow> KeyNameTable();

// The name of a pressed key (at most 10 characters); empty when the key has no name.
std::string KeyNameOf(uint8_t scanCode, uint8_t charCode);

}  // namespace zel
