// The key decoder under arbitrary bytes and timing. The input is a list of steps: a control
// byte (bits 0-4: how many of the following bytes are fed; bits 5-7: tens of milliseconds that
// pass afterwards), then those bytes. After the last step a long pause must settle everything.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/key_decoder.h"

namespace {

void TakeAll(zel::KeyDecoder& decoder) {
  while (const auto key = decoder.Take()) {
    if (key->scanCode == 0 && key->charCode == 0) {
      std::abort();  // no key delivers neither a scan code nor a character
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace std::chrono_literals;
  zel::KeyDecoder decoder;
  size_t i = 0;
  while (i < size) {
    const uint8_t control = data[i++];
    const size_t length = std::min<size_t>(control & 31, size - i);
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + i), length));
    i += length;
    decoder.Elapsed(std::chrono::milliseconds(((control >> 5) & 7) * 10));
    if (const auto wait = decoder.TimeToDecide(); wait && *wait > zel::SequenceWait) {
      std::abort();
    }
    TakeAll(decoder);
  }
  decoder.Elapsed(1s);
  decoder.Elapsed(1s);
  TakeAll(decoder);
  if (decoder.TimeToDecide()) {
    std::abort();  // input held back for ever
  }
  return 0;
}
