// Any bytes as an INI file saved with its layout kept: without an edit the save gives the bytes
// back exactly; after edits of every kind it does not crash, and every comment, blank line,
// header and line of a name no directive has comes back, in order, byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inifile/ini_file.h"
#include "inifile/layout_save.h"
#include "inifile/line_records.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "support/fresh_process.h"

namespace zel {
namespace {

void Require(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

// One edit of each kind, in both sections: a value changed, the first stated value reset, a
// key row added and the first one re-keyed, the ColorDir table changed.
void EditEveryKind() {
  for (int section : {Primary, Secondary}) {
    ValueOf(section, 10) = "2048";  // History
    for (DirectiveNumber n = 1; n <= 119; ++n) {
      if (n != 10 && ValueOf(section, n).stated()) {
        ResetValue(section, n);
        break;
      }
    }
    KeyAssignmentList& list = keyLists[section];
    if (list.count > 0) {
      list.rows[1].keyText = "F3";
    }
    AppendAssignment(list, 172, "F");  // ListFind
    if (colorDirTables[section].groupsInUse > 0) {
      colorDirTables[section].groups[1].foreground = 14;
    }
  }
}

// Whether the line is one no edit changes: the shell takes nothing from it that zel edits.
bool EditsLeaveAlone(const LineRecord& record) {
  switch (record.form) {
    case LineForm::Blank:
    case LineForm::Comment:
    case LineForm::Header:
    case LineForm::Foreign:
    case LineForm::UnknownName:
      return true;
    default:
      return false;
  }
}

bool KeepsLinesLeftAlone(std::string_view bytes, std::string_view saved) {
  const std::vector<LineRecord> records = ReadLineRecords(bytes);
  size_t at = 0;
  for (const LineRecord& record : records) {
    if (record.form == LineForm::EndOfFile) {
      return saved.ends_with(record.line.text.Of(bytes));
    }
    if (!EditsLeaveAlone(record)) {
      continue;
    }
    const std::string_view wanted =
        bytes.substr(record.line.text.start, record.line.text.length + record.line.end.length);
    const size_t found = saved.find(wanted, at);
    if (found == std::string_view::npos) {
      return false;
    }
    at = found + wanted.size();
  }
  return true;
}

}  // namespace
}  // namespace zel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FreshModel();
  SetKeepLayout(true);
  ReadIniBuffer(bytes);
  Require(IniFileBytes() == bytes);
  EditEveryKind();
  Require(KeepsLinesLeftAlone(bytes, IniFileBytes()));
  return 0;
}
