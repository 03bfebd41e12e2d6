// Reading throughput over large files of each kind, and the time of a save of a full model.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "inifile/ini_file.h"
#include "inifile_bench_files.h"
#include "model/colordir_model.h"
#include "model/key_directives.h"
#include "model/section_values.h"

namespace zel {
namespace {

// Times reads of generated INI files and saves of a filled model with Google Benchmark. The read
// benchmarks go through ReadFile, which gets its input from BenchFile; that makes a file at the
// first request and reuses it afterwards. All files lie in one temporary directory, created at the
// first call and kept in a static for the rest of the process. A failed read or save ends its
// benchmark with the failure's report.
std::string ScratchDirectory() {
  static const std::string directory = [] {
    std::string pattern = "/tmp/zel-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    setenv("ZEL_DRIVE_C", pattern.c_str(), 1);
    return pattern;
  }();
  return directory;
}

std::string BenchFile(BenchFileKind kind, size_t megabytes) {
  // Kind and size are both in the name, so repeated calls of a benchmark function find the same
  // file: kind 0 at 10 MB is read-0-10.ini.
  const std::string path = ScratchDirectory() + "/read-" + std::to_string(static_cast<int>(kind)) +
                           "-" + std::to_string(megabytes) + ".ini";
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    WriteBenchFile(path, kind, megabytes);
  }
  return path;
}

void ReadFile(benchmark::State& state, BenchFileKind kind) {
  const size_t megabytes = static_cast<size_t>(state.range(0));
  const std::string path = BenchFile(kind, megabytes);
  for (auto _ : state) {
    // The reset keeps one iteration's values out of the next; it is inside the timed loop, so its
    // cost counts too.
    FreshModel();
    if (auto failure = ReadIniFile(path)) {
      state.SkipWithError(failure->Report().c_str());
      return;
    }
    benchmark::ClobberMemory();
  }
  // The rate rests on the nominal size, 1048576 bytes per megabyte and iteration, not on the
  // file's exact length.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(megabytes) * 1024 * 1024);
}

void BM_ReadCommentsAndKeys(benchmark::State& state) {
  ReadFile(state, BenchFileKind::CommentsAndKeys);
}
void BM_ReadUnrecognisedLines(benchmark::State& state) {
  ReadFile(state, BenchFileKind::Unrecognised);
}
// The scan stops after 501 general lines, so this measures the cut-off, not the bytes.
void BM_ReadGeneralLines(benchmark::State& state) { ReadFile(state, BenchFileKind::General); }

BENCHMARK(BM_ReadCommentsAndKeys)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUnrecognisedLines)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGeneralLines)->Arg(10)->Unit(benchmark::kMillisecond);

// Every value differs from its default, both key lists are full, both ColorDir tables have
// groups: the largest file the writer produces.
void BuildFullModel() {
  FreshModel();
  for (int section : {Primary, Secondary}) {
    ValueOf(section, 10) = "2048";
    ValueOf(section, 18) = "XMS, EMS, d:\\swap";
    ValueOf(section, 91) = "15 On 1";
    ValueOf(section, 48) = "Insert";
    for (int row = 1; row <= MaxKeyAssignments; ++row) {
      // The directive numbers cycle through 121 to 138: row 1 gives 122 with Ctrl-F1, row 18 wraps
      // to 121 with Ctrl-F6.
      AppendAssignment(keyLists[section], 121 + row % 18, "Ctrl-F" + std::to_string(row % 12));
    }
    colorDirText[section] = "EXE COM BAT BTM:BRIGHT RED ON BLUE;DIRS:BRIGHT WHITE;TXT DOC:GREEN";
    // Takes only the section, so the text must be stored first.
    ParseColorDir(section);
    fileCompletionText[section] = "CD MD RD:DIRS; SET UNSET:ENV";
  }
}

void BM_WriteFullModel(benchmark::State& state) {
  // Built once, outside the timed loop: only the saves are measured.
  BuildFullModel();
  const std::string path = ScratchDirectory() + "/write.ini";
  for (auto _ : state) {
    if (auto failure = WriteIniFile(path)) {
      state.SkipWithError(failure->Report().c_str());
      return;
    }
  }
  struct stat st;
  stat(path.c_str(), &st);
  state.counters["file_bytes"] = static_cast<double>(st.st_size);
}
BENCHMARK(BM_WriteFullModel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel

BENCHMARK_MAIN();
