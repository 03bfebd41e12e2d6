// The whole program back to the state of a fresh process, for tests and benchmarks that
// start it more than once in one process.
#pragma once

#include "console/keys.h"
#include "console/text_memory.h"
#include "keymap/key_mapping_screen.h"
#include "model/colordir_model.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "screen/screen_state.h"

namespace zel {

// Shell state, model and console as a fresh process has them.
inline void ResetProgramState() {
  ResetScreenState();
  ClearModel();
  ResetTextMemory();
  ResetKeyboard();
  InitKeyLists();
  InitColorDir();
  ResetKeyMappingState();
  currentSection = Primary;
  modified = false;
}

}  // namespace zel
