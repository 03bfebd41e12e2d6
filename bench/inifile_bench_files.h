// Large INI files for the benchmarks, written in blocks so that making them costs no memory.
#pragma once

#include <cstddef>
#include <string>

#include "support/fresh_process.h"

namespace zel {

enum class BenchFileKind {
  CommentsAndKeys,  // comment lines and key directive lines: the whole file is scanned
  Unrecognised,     // name = value lines with names the reader does not know
  General,          // general directive lines: the scan stops at the line table's cap
};

// Writes about megabytes MB of lines of the kind to the path.
void WriteBenchFile(const std::string& path, BenchFileKind kind, size_t megabytes);

}  // namespace zel
