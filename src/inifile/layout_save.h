// The second way of saving: the file as it was read, line by line, with only the lines the
// edits since then change. A line no edit touches is written byte for byte, its line end
// included; a changed value is rewritten where it stands, a value taken back to its unstated
// default loses its lines, and a value stated for the first time is added at the end of its
// section.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "inifile/ini_file.h"

namespace zel {

// Whether saves keep the file's layout (zel --keep-layout, ZEL_KEEP_LAYOUT=1); off in a
// fresh process, where saves regenerate the file.
void SetKeepLayout(bool on);
bool KeepLayout();

// Remembers the bytes as the file a keep-layout save starts from, and the model as it is
// now as what those bytes say: a read calls it after it has filled the model, a save after
// it has written the bytes.
void RememberFileAsRead(std::string_view bytes);
// Forgets the file: the next keep-layout save starts from an empty file.
void ForgetFileAsRead();

// The bytes of a keep-layout save now, and the first line among them that is longer than
// the shell reads. Rebuilds both ColorDir texts from their tables, as saving does.
struct KeptLayout {
  std::string bytes;
  std::optional<LongLine> longLine;
};
KeptLayout KeptLayoutBytes();

}  // namespace zel
