// Any bytes as an INI file: the reader must neither crash nor break a bound of the model.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "inifile/ini_file.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/kept_lines.h"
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

bool IsColourText(std::string_view v) {
  auto isColour = [](std::string_view n) {
    if (n.empty() || n.size() > 2 || (n.size() == 2 && n[0] == '0')) {
      return false;
    }
    int value = 0;
    for (char c : n) {
      if (c < '0' || c > '9') {
        return false;
      }
      value = value * 10 + (c - '0');
    }
    return value <= 15;
  };
  if (v.empty()) {
    return true;
  }
  const size_t on = v.find(" On ");
  if (on == std::string_view::npos) {
    return isColour(v);
  }
  return isColour(v.substr(0, on)) && isColour(v.substr(on + 4)) && v.substr(on + 4) != "0";
}

void CheckModel() {
  for (int section : {Primary, Secondary}) {
    const KeyAssignmentList& list = keyLists[section];
    Require(list.count >= 0 && list.count <= MaxKeyAssignments);
    Require(list.cursor == (list.count == 0 ? 0 : 1));
    for (int row = 1; row <= list.count; ++row) {
      Require(list.rows[row].directive >= 121 && list.rows[row].directive <= 181);
      Require(list.rows[row].keyText.view().find_first_of(" \t") == std::string_view::npos);
    }
    Require(colorDirText[section].size() <= MaxColorDirText);
    Require(fileCompletionText[section].size() <= MaxFileCompletionText);
    const ColorDirTable& table = colorDirTables[section];
    Require(table.groupsInUse >= 0 && table.groupsInUse <= MaxColorDirGroups);
    for (int g = 1; g <= MaxColorDirGroups; ++g) {
      Require(table.groups[g].extensionCount >= 0 &&
              table.groups[g].extensionCount <= MaxExtensions);
    }
    for (DirectiveNumber n = 1; n < GeneralSlots; ++n) {
      if (catalogue.kind[n] == ValueKind::Color) {
        Require(IsColourText(ValueOf(section, n)));
      }
    }
  }
  for (DirectiveNumber n = 1; n < GeneralSlots; ++n) {
    if (catalogue.kind[n] == ValueKind::Color) {
      Require(catalogue.minValue[n] >= 0 && catalogue.minValue[n] <= 15);
      Require(catalogue.maxValue[n] >= 0 && catalogue.maxValue[n] <= 15);
    }
  }
  // Every line a save writes from the model is one the shell reads.
  for (int i = 0; i < keptLines.count(); ++i) {
    Require(keptLines.TextOf(i).size() <= MaxLineLength);
  }
  for (int section : {Primary, Secondary}) {
    for (DirectiveNumber n = 1; n < GeneralSlots; ++n) {
      Require(DirectiveName(n).size() + 3 + ValueOf(section, n).size() <= MaxLineLength);
    }
  }
  Require(currentSection == Primary || currentSection == Secondary);
}

bool ColorDirTextsAreFull() {
  return colorDirText[Primary].size() == MaxColorDirText ||
         colorDirText[Secondary].size() == MaxColorDirText;
}

}  // namespace
}  // namespace zel

// After any bytes, the file a save would write reads back to a model that writes the same
// file again (unless a rebuilt ColorDir text hit its bound and was cut).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  FreshModel();
  ReadIniBuffer(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckModel();
  const std::string saved = IniFileBytes();
  if (ColorDirTextsAreFull()) {
    return 0;
  }
  FreshModel();
  ReadIniBuffer(saved);
  CheckModel();
  Require(IniFileBytes() == saved);
  return 0;
}
