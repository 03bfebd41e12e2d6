// The store of the lines no directive reads.
#include "model/kept_lines.h"

#include <algorithm>
#include <cstring>

namespace zel {

// Packs the text of the kept lines end to end into one fixed buffer, with a row of offset, length
// and part for each line.
KeptLines keptLines;

KeptLines& KeptLines::operator=(const KeptLines& other) {
  if (this != &other) {
    count_ = other.count_;
    used_ = other.used_;
    std::copy(other.lines_, other.lines_ + count_, lines_);
    std::copy(other.bytes_, other.bytes_ + used_, bytes_);
  }
  return *this;
}

bool KeptLines::Add(int part, std::string_view text) {
  // used_ never exceeds MaxKeptBytes, so the subtraction cannot wrap. An empty line still takes a
  // row, though no bytes.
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
