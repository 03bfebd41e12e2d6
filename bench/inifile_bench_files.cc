// Large INI files for the benchmarks.
#include "inifile_bench_files.h"

#include <cstdio>
#include <span>
#include <string_view>

namespace zel {

// Fills a file with repeated sample lines of one kind until it reaches the requested size. The
// lines are first joined into one block of at least 64 KB, which is then written over and over, so
// memory use does not grow with the file. A file that cannot be opened is reported on stderr and
// nothing is written.
void WriteBenchFile(const std::string& path, BenchFileKind kind, size_t megabytes) {
  // clang-format off
  constexpr std::string_view commentsAndKeys[] = {
      "; The keys of the command line editor, as this machine likes them\r\n",
      "Backspace = Ctrl-H                   ; Deletes the character to the left\r\n",
      "   ;   indented comment with = signs = and more text\r\n",
      "WordLeft = Ctrl-Left                 ; Moves the cursor left one word\r\n",
  };
  constexpr std::string_view unrecognised[] = {
      "HistWinColors = Bright White on Blue ; an old directive\r\n",
      "SomethingElse=Value\t\t;tabbed comment\r\n",
  };
  constexpr std::string_view general[] = {
      "History = 2048                       ; Size of history list\r\n",
      "StdColors = Bright White on Blue\r\n",
  };
  // clang-format on
  std::span<const std::string_view> lines = general;
  if (kind == BenchFileKind::CommentsAndKeys) {
    lines = commentsAndKeys;
  } else if (kind == BenchFileKind::Unrecognised) {
    lines = unrecognised;
  }
  std::string block;
  // Whole lines only, so the block may pass 64 KB by part of a line but no line is cut where
  // blocks meet.
  for (size_t i = 0; block.size() < 64 * 1024; ++i) {
    block += lines[i % lines.size()];
  }
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    std::perror(path.c_str());
    return;
  }
  const size_t target = megabytes * 1024 * 1024;
  // Stops at the first block that reaches the target: 1 MB takes 16 blocks and ends slightly over;
  // 0 leaves an empty file.
  for (size_t written = 0; written < target; written += block.size()) {
    std::fwrite(block.data(), 1, block.size(), out);
  }
  std::fclose(out);
}

}  // namespace zel
