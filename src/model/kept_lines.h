// The lines of the file that no directive of the catalogue reads, kept byte for byte and
// written back: lines with unknown names in the Primary and Secondary parts, and the
// sections the shell skips whole (such as [4NT]) with their headers. One fixed store for
// the whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/section_values.h"

namespace zel {

// The part of a kept line: Primary or Secondary (the Section values), the skipped sections,
// written at the end of the file, or the lines of [Primary] sections, which the primary shell
// alone reads and which are written under their own header.
constexpr int SkippedSections = 3;
constexpr int PrimaryOnly = 4;

constexpr int MaxKeptLines = 2048;
constexpr size_t MaxKeptBytes = 64 * 1024;

class KeptLines {
 public:
  KeptLines() = default;
  // Copies the lines in use only, so that the unused part of the store takes no memory.
  KeptLines& operator=(const KeptLines& other);
  KeptLines(const KeptLines&) = delete;

  // Appends the line (without its line end) to the part; false, keeping nothing, when the
  // store is full or the line is longer than MaxLineLength.
  bool Add(int part, std::string_view text);
  void Clear() {
    count_ = 0;
    used_ = 0;
  }
  int count() const { return count_; }
  int PartOf(int i) const { return lines_[i].part; }
  std::string_view TextOf(int i) const {
    return std::string_view(bytes_ + lines_[i].offset, lines_[i].length);
  }

 private:
  struct Line {
    uint32_t offset;
    uint16_t length;
    uint16_t part;
  };
  Line lines_[MaxKeptLines];
  int count_ = 0;
  size_t used_ = 0;
  char bytes_[MaxKeptBytes];
};

extern KeptLines keptLines;

}  // namespace zel
