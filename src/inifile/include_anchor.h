// Where an Include line acts: the shell reads the included file's lines where the line stands,
// so the values a part stated before it are written before it, and the others after it.
// The reader sets it, the writer follows it.
#pragma once

#include "model/directive_catalogue.h"

namespace zel {

struct IncludeAnchor {
  int keptIndex = -1;              // the Include line among the kept lines; -1: the part has none
  bool before[GeneralSlots] = {};  // a value stated before it (and not again after it)
  bool colorDirBefore = false;
  bool fileCompletionBefore = false;
};

// Per part: Primary, Secondary.
extern IncludeAnchor includeAnchors[3];

// No part has an Include line.
void ResetIncludeAnchors();

}  // namespace zel
