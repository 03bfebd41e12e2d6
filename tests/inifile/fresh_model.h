// The model as start-up leaves it just before the INI file is read, for the INI tests, the
// fuzz targets and the benchmarks.
#pragma once

#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/key_directives.h"
#include "model/section_values.h"

namespace zel {

// Every value at its default in both sections, empty key lists and ColorDir tables.
inline void ResetModelForLoad() {
  ClearModel();
  InitKeyLists();
  InitColorDir();
  BuildCatalogue();
  ResetSectionValues(Primary);
  ResetSectionValues(Secondary);
  currentSection = Primary;
  modified = false;
}

}  // namespace zel
