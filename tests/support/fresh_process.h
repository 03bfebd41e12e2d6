// The state of a fresh process, for tests and benchmarks that run the program's parts more
// than once in one process. Each folder of src resets its own state; these call the resets
// bottom up. A test program calls the one for the layers it links (inline functions that are
// not called need nothing at link time).
#pragma once

#include "console/keys.h"
#include "inifile/ini_file.h"
#include "keymap/key_mapping_screen.h"
#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "screen/screen_state.h"

namespace zel {

// The model as start-up leaves it just before the INI file is read: the catalogue built,
// every value at its default in both sections, empty key lists and ColorDir tables, Primary
// current, nothing modified.
inline void FreshModel() {
  ResetModel();
  BuildCatalogue();
  ResetSectionValues(Secondary);
  ResetSectionValues(Primary);
}

// FreshModel, and the console and the main screen's state as a fresh process has them: the
// state every screen test starts from.
inline void FreshScreens() {
  FreshModel();
  ResetConsole();
  ResetScreenState();
}

// Every layer as a fresh process has it, before start-up: for the tests of the whole program.
inline void FreshProcess() {
  ResetModel();
  ResetConsole();
  ResetIniFile();
  ResetScreenState();
  ResetKeyMappingState();
}

}  // namespace zel
