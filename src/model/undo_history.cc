// The history of changes to the model: what each change altered, as it was before, newest
// last, at most UndoDepth changes.
#include "model/undo_history.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <utility>

#include "model/section_values.h"

namespace zel {

namespace {

std::deque<Change> history;
// The sum of BytesOf over the history. Each push and pop adjusts it in step; a missed one would
// skew the trimming in RecordChange.
size_t historyBytes = 0;

// Counts a string's capacity, not its length, so an entry must stay unaltered while it is in the
// history: the figure subtracted on removal has to equal the one added.
size_t BytesOf(const Change& change) {
  size_t bytes = sizeof(Change);
  for (const EarlierValue& v : change.values) {
    bytes += sizeof(v) + v.text.capacity();
  }
  for (const EarlierKeyList& list : change.keyLists) {
    bytes += sizeof(list) + list.rows.size() * sizeof(KeyAssignment);
  }
  for (const EarlierColorDir& table : change.colorDirs) {
    bytes += sizeof(table) + table.groups.size() * sizeof(ColorDirGroup);
  }
  return bytes;
}

// The stated flag counts as much as the text: an item that went from unstated to stated with the
// same text has changed.
bool SameValue(const EarlierValue& earlier, const ValueText& now) {
  return earlier.stated == now.stated() && earlier.text == now.view();
}

bool SameRow(const KeyAssignment& a, const KeyAssignment& b) {
  return a.directive == b.directive && a.keyText == b.keyText;
}

// The counts are compared first, so std::equal never runs past the rows in use. The cursor is left
// out, so moving it alone records nothing.
bool SameKeyList(const EarlierKeyList& earlier, const KeyAssignmentList& now) {
  return static_cast<int>(earlier.rows.size()) == now.count &&
         std::equal(earlier.rows.begin(), earlier.rows.end(), now.rows + 1, SameRow);
}

// Slots beyond extensionCount are ignored, so leftovers there do not make two groups differ.
bool SameGroup(const ColorDirGroup& a, const ColorDirGroup& b) {
  return a.extensionCount == b.extensionCount && a.foreground == b.foreground &&
         a.background == b.background &&
         std::equal(a.extensions + 1, a.extensions + 1 + a.extensionCount, b.extensions + 1);
}

// The table is what the ColorDir screen edits; its text is rebuilt from it on every redraw, so
// a text that differs only by that rebuilding is no change.
bool SameColorDir(const EarlierColorDir& earlier, const ColorDirTable& now) {
  return static_cast<int>(earlier.groups.size()) == now.groupsInUse &&
         std::equal(earlier.groups.begin(), earlier.groups.end(), now.groups + 1, SameGroup);
}

EarlierKeyList SaveKeyList(int section) {
  const KeyAssignmentList& list = keyLists[section];
  return {section, std::vector<KeyAssignment>(list.rows + 1, list.rows + 1 + list.count),
          list.cursor};
}

EarlierColorDir SaveColorDir(int section) {
  const ColorDirTable& table = colorDirTables[section];
  return {section,
          std::vector<ColorDirGroup>(table.groups + 1, table.groups + 1 + table.groupsInUse)};
}

// An unstated text goes back through SetUnstated, so that the flag returns together with the text.
void Restore(const EarlierValue& earlier, int section) {
  ValueText& value = ValueOf(section, earlier.number);
  if (earlier.stated) {
    value = earlier.text;
  } else {
    value.SetUnstated(earlier.text);
  }
}

void Restore(const EarlierKeyList& earlier) {
  KeyAssignmentList& list = keyLists[earlier.section];
  // Emptied first, because the copy below covers only the saved rows; with 3 saved and 5 present,
  // rows 4 and 5 would otherwise keep their contents.
  list = KeyAssignmentList{};
  std::copy(earlier.rows.begin(), earlier.rows.end(), list.rows + 1);
  list.count = static_cast<int>(earlier.rows.size());
  list.cursor = std::min(earlier.cursor, list.count);
}

void Restore(const EarlierColorDir& earlier) {
  ColorDirTable& table = colorDirTables[earlier.section];
  // Every slot is reset, since the copy fills only as many as were saved.
  for (ColorDirGroup& group : table.groups) {
    ResetGroup(group);
  }
  std::copy(earlier.groups.begin(), earlier.groups.end(), table.groups + 1);
  table.groupsInUse = static_cast<int>(earlier.groups.size());
  // Comes last: the text is built from the groups and their count, which must both be in place.
  BuildColorDir(earlier.section);
}

}  // namespace

Change BeforeValueChange(ChangeKind kind, int section, DirectiveNumber number) {
  assert(number >= 0 && number < GeneralSlots);
  const ValueText& value = ValueOf(section, number);
  Change change;
  change.kind = kind;
  change.section = section;
  change.number = number;
  change.values.push_back({number, value.str(), value.stated()});
  return change;
}

Change BeforeResetAll(int section) {
  Change change;
  change.kind = ChangeKind::ResetAll;
  change.section = section;
  // Slots 0 and GeneralSlots - 1 are left out.
  for (DirectiveNumber n = 1; n < GeneralSlots - 1; ++n) {
    const ValueText& value = ValueOf(section, n);
    change.values.push_back({n, value.str(), value.stated()});
  }
  return change;
}

Change BeforeKeyListChange() {
  Change change;
  change.kind = ChangeKind::KeyList;
  // Both sections are saved because the edit may touch either; RecordChange drops the unchanged
  // one and sets the section, which stays 0 until then.
  change.keyLists = {SaveKeyList(Primary), SaveKeyList(Secondary)};
  return change;
}

Change BeforeColorDirChange() {
  Change change;
  change.kind = ChangeKind::ColorDir;
  change.number = ColorDirDirective;
  change.colorDirs = {SaveColorDir(Primary), SaveColorDir(Secondary)};
  return change;
}

void RecordChange(Change before) {
  const int section = before.section;
  // The model must already hold the new values here: an entry equal to the present state has
  // nothing to take back and goes.
  std::erase_if(before.values, [section](const EarlierValue& earlier) {
    return SameValue(earlier, ValueOf(section, earlier.number));
  });
  std::erase_if(before.keyLists, [](const EarlierKeyList& earlier) {
    return SameKeyList(earlier, keyLists[earlier.section]);
  });
  std::erase_if(before.colorDirs, [](const EarlierColorDir& earlier) {
    return SameColorDir(earlier, colorDirTables[earlier.section]);
  });
  if (before.values.empty() && before.keyLists.empty() && before.colorDirs.empty()) {
    return;
  }
  // These kinds arrive without a section. If only the Secondary list differs, one entry is left
  // and the change belongs to Secondary; if both differ, it belongs to currentSection.
  if (before.kind == ChangeKind::KeyList || before.kind == ChangeKind::ColorDir) {
    const size_t lists = before.keyLists.size() + before.colorDirs.size();
    before.section = lists == 1 ? (before.keyLists.empty() ? before.colorDirs[0].section
                                                           : before.keyLists[0].section)
                                : currentSection;
  }
  // Measured before the move on the next line, which takes the contents out of `before`.
  historyBytes += BytesOf(before);
  history.push_back(std::move(before));
  // The 101st change pushes out the oldest. The byte limit stops at one entry, so a single change
  // larger than UndoBytes is still kept and can be undone.
  while (history.size() > UndoDepth || (historyBytes > UndoBytes && history.size() > 1)) {
    historyBytes -= BytesOf(history.front());
    history.pop_front();
  }
}

bool TakeBackLastChange(Change& taken) {
  if (history.empty()) {
    return false;
  }
  // Subtracted while the entry is still whole; after the move its vectors would count as empty.
  historyBytes -= BytesOf(history.back());
  taken = std::move(history.back());
  history.pop_back();
  // Values share the section of the change, while each key list and ColorDir table carries its
  // own, as one change can hold both sections' lists.
  for (const EarlierValue& earlier : taken.values) {
    Restore(earlier, taken.section);
  }
  for (const EarlierKeyList& earlier : taken.keyLists) {
    Restore(earlier);
  }
  for (const EarlierColorDir& earlier : taken.colorDirs) {
    Restore(earlier);
  }
  return true;
}

size_t RecordedChanges() { return history.size(); }

void ClearUndoHistory() {
  history.clear();
  historyBytes = 0;
}

}  // namespace zel
