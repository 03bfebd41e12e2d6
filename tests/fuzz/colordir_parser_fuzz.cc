// Any text as a ColorDir value: the parser must keep every bound, and the canonical text it
// builds must parse back to the same canonical text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/colordir_model.h"
#include "model/section_values.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

void CheckTable(const zel::ColorDirTable& table) {
  Require(table.groupsInUse >= 0 && table.groupsInUse <= zel::MaxColorDirGroups);
  for (int g = 1; g <= zel::MaxColorDirGroups; ++g) {
    const zel::ColorDirGroup& group = table.groups[g];
    Require(group.extensionCount >= 0 && group.extensionCount <= zel::MaxExtensions);
    for (int slot = group.extensionCount + 1; slot <= zel::MaxExtensions; ++slot) {
      Require(group.extensions[slot].view() == "   ");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zel;
  InitColorDir();
  colorDirText[Primary] = std::string_view(reinterpret_cast<const char*>(data), size);
  ParseColorDir(Primary);
  CheckTable(colorDirTables[Primary]);
  BuildColorDir(Primary);
  const std::string built(colorDirText[Primary].view());
  if (built.size() < MaxColorDirText) {
    ParseColorDir(Primary);
    CheckTable(colorDirTables[Primary]);
    BuildColorDir(Primary);
    Require(colorDirText[Primary].view() == built);
  }
  return 0;
}
