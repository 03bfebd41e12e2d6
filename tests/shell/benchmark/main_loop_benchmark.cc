// CPU of the main screen per key (headless, the console's cells handed over at every key
// wait as on a terminal) and of the start-up to the first main screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/headless_console.h"
#include "console/text_memory.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/fresh_process.h"
#include "support/key_script.h"

namespace zel {
namespace {

// The INI file to start on: ZEL_BENCH_INI, or an empty file.
std::string BenchIniPath() {
  if (const char* path = std::getenv("ZEL_BENCH_INI")) {
    return path;
  }
  const auto path = std::filesystem::temp_directory_path() / "zel-bench-empty.ini";
  std::ofstream{path};
  return path.string();
}

void RunKeys(HeadlessConsole& console, const std::vector<KeyStroke>& keys) {
  console.Push(keys);
  try {
    MainLoop();
  } catch (const KeyScriptEnded&) {
  }
}

void KeysOnTheMainScreen(benchmark::State& state, std::string_view key) {
  FreshProcess();
  HeadlessConsole console;
  StartUp(BenchIniPath());
  const std::vector<KeyStroke> keys = Keys(std::string(key) + "*1000");
  for (auto _ : state) {
    RunKeys(console, keys);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  state.counters["us_per_key"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DownKey(benchmark::State& state) { KeysOnTheMainScreen(state, "Down"); }
void BM_PgDnKey(benchmark::State& state) { KeysOnTheMainScreen(state, "PgDn"); }
// Right in turns with Left: a group change and its page redraw on every key.
void BM_RightLeftKeys(benchmark::State& state) {
  FreshProcess();
  HeadlessConsole console;
  StartUp(BenchIniPath());
  std::vector<KeyStroke> keys;
  for (int i = 0; i < 500; ++i) {
    keys.push_back(Key("Right"));
    keys.push_back(Key("Left"));
  }
  for (auto _ : state) {
    RunKeys(console, keys);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_StartUpToFirstScreen(benchmark::State& state) {
  const std::string path = BenchIniPath();
  for (auto _ : state) {
    FreshProcess();
    HeadlessConsole console;
    StartUp(path);
    benchmark::DoNotOptimize(Screen());
  }
}

BENCHMARK(BM_DownKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgDnKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RightLeftKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToFirstScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zel

BENCHMARK_MAIN();
