// Peak resident memory of reading one large INI file: makes the file, then reports the peak
// before and after ReadIniFile. Usage: inifile_memory <megabytes> [comments|unrecognised|general]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "inifile/ini_file.h"
#include "inifile_bench_files.h"
#include "peak_memory.h"

// Measures how far one read raises the process's peak memory. It generates the file, resets the
// model, and samples the peak on either side of ReadIniFile. The exit code is 2 without a size, 1
// when the read fails and 0 otherwise.
int main(int argc, char** argv) {
  using namespace zel;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <megabytes> [comments|unrecognised|general]\n", argv[0]);
    return 2;
  }
  const size_t megabytes = std::strtoul(argv[1], nullptr, 10);
  const std::string_view kindName = argc > 2 ? argv[2] : "comments";
  // Any other name selects the comments kind.
  const BenchFileKind kind = kindName == "general"        ? BenchFileKind::General
                             : kindName == "unrecognised" ? BenchFileKind::Unrecognised
                                                          : BenchFileKind::CommentsAndKeys;
  const std::string path = "/tmp/zel-memory-" + std::to_string(getpid()) + ".ini";
  WriteBenchFile(path, kind, megabytes);
  FreshModel();
  // The peak never falls, so this must follow the file's making and the model's reset: their
  // memory then belongs to the first figure.
  const long before = PeakKilobytes();
  const auto failure = ReadIniFile(path);
  const long after = PeakKilobytes();
  // Comes before the failure check so that the file is removed on both paths.
  unlink(path.c_str());
  if (failure) {
    std::fprintf(stderr, "%s\n", failure->Report().c_str());
    return 1;
  }
  std::printf("%zu MB %s file: peak resident %ld KB before reading, %ld KB after\n", megabytes,
              std::string(kindName).c_str(), before, after);
  return 0;
}
