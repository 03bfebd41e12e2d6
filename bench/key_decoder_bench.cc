// The key decoder's CPU time on hostile and bursty input, fed as a terminal delivers it, in
// reads of 4096 bytes: a megabyte of Escs, of CSI parameter digits, of an OSC and of a DCS
// string, a megabyte of plain text, and 64 KB of Down keys. Each costs time linear in its size.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "console/key_decoder.h"

namespace zel {
namespace {

constexpr size_t Megabyte = 1 << 20;

std::string Repeated(std::string_view unit, size_t size) {
  std::string s;
  while (s.size() < size) {
    s += unit;
  }
  return s;
}

void Decode(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    KeyDecoder decoder;
    for (size_t at = 0; at < bytes.size(); at += 4096) {
      decoder.Feed(std::string_view(bytes).substr(at, 4096));
      while (const auto key = decoder.Take()) {
        benchmark::DoNotOptimize(*key);
      }
    }
    decoder.Elapsed(SequenceWait);
    benchmark::DoNotOptimize(decoder.Take());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_MegabyteOfEsc(benchmark::State& state) { Decode(state, std::string(Megabyte, '\x1b')); }
void BM_MegabyteOfCsiDigits(benchmark::State& state) {
  Decode(state, "\x1b[" + std::string(Megabyte, '1') + "A");
}
void BM_MegabyteOfOsc(benchmark::State& state) {
  Decode(state, "\x1b]0;" + std::string(Megabyte, 'x') + "\x07");
}
void BM_MegabyteOfDcs(benchmark::State& state) {
  Decode(state, "\x1bP" + std::string(Megabyte, 'x') + "\x1b\\");
}
void BM_MegabyteOfText(benchmark::State& state) { Decode(state, std::string(Megabyte, 'x')); }
void BM_64KbOfDownKeys(benchmark::State& state) { Decode(state, Repeated("\x1b[B", 65536)); }

BENCHMARK(BM_MegabyteOfEsc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MegabyteOfCsiDigits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MegabyteOfOsc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MegabyteOfDcs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MegabyteOfText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_64KbOfDownKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel

BENCHMARK_MAIN();
