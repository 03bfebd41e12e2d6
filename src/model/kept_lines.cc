// The store of the lines no directive reads.
#include "model/kept_lines.h"

#include <cstring>

namespace zel {

KeptLines keptLines;

bool KeptLines::Add(int part, std::string_view text) {
  if (count_ == MaxKeptLines || text.size() > MaxLineLength || text.size() > MaxKeptBytes - used_) {
    return false;
  }
  lines_[count_++] = Line{static_cast<uint32_t>(used_), static_cast<uint16_t>(text.size()),
                          static_cast<uint16_t>(part)};
  if (!text.empty()) {
    std::memcpy(bytes_ + used_, text.data(), text.size());
    used_ += text.size();
  }
  return true;
}

}  // namespace zel
