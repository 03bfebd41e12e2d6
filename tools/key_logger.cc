// zel-keylog: prints what each key sends and what the program makes of it, one line per read:
// the bytes, the (scan, char) pairs the decoder yields and their names. Options ask the
// terminal for what the program asks for: --mok (modifyOtherKeys 2 and Alt as Esc prefix,
// the default), --kitty (kitty protocol flags 1), --legacy (nothing). Ctrl-C twice ends it.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/key_decoder.h"
#include "model/key_directives.h"

namespace {

void Write(std::string_view s) { [[maybe_unused]] ssize_t n = write(1, s.data(), s.size()); }

std::string Escaped(std::string_view bytes) {
  std::string s;
  for (unsigned char c : bytes) {
    char hex[8];
    if (c == 0x1B) {
      s += "ESC ";
    } else if (c < 0x20 || c >= 0x7F) {
      std::snprintf(hex, sizeof hex, "%02x ", c);
      s += hex;
    } else {
      s += static_cast<char>(c);
      s += ' ';
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view mode = "--mok";
  if (argc > 1) {
    mode = argv[1];
  }
  termios saved{};
  if (tcgetattr(0, &saved) != 0) {
    std::fprintf(stderr, "zel-keylog: standard input is not a terminal\n");
    return 1;
  }
  termios raw = saved;
  cfmakeraw(&raw);
  tcsetattr(0, TCSAFLUSH, &raw);
  if (mode == "--kitty") {
    Write("\x1b[>1u");  // kitty keyboard protocol: push flags 1
  } else if (mode == "--mok") {
    Write("\x1b[?1036h");  // metaSendsEscape on
    Write("\x1b[>4;2m");   // modifyOtherKeys level 2
  }
  Write("Press keys; Ctrl-C twice ends.\r\n");

  zel::KeyDecoderOptions options;
  options.escWait = zel::EscWaitFromEnvironment();
  options.eraseByte = saved.c_cc[VERASE] == 0x08 ? 0x08 : 0x7F;
  const char* term = std::getenv("TERM");
  options.linuxConsole = term && std::strcmp(term, "linux") == 0;
  zel::KeyDecoder decoder(options);
  int ctrlC = 0;
  while (ctrlC < 2) {
    const auto wait = decoder.TimeToDecide();
    pollfd p{0, POLLIN, 0};
    const auto start = std::chrono::steady_clock::now();
    const int ready = poll(&p, 1, wait ? static_cast<int>(wait->count()) : -1);
    std::string line;
    if (ready > 0) {
      char buffer[256];
      const ssize_t n = read(0, buffer, sizeof buffer);
      if (n <= 0) {
        break;
      }
      decoder.Feed(std::string_view(buffer, static_cast<size_t>(n)));
      line = Escaped(std::string_view(buffer, static_cast<size_t>(n)));
    } else {
      decoder.Elapsed(std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start));
      line = "(wait)";
    }
    std::string keys;
    while (const auto key = decoder.Take()) {
      char pair[64];
      std::snprintf(pair, sizeof pair, " (%u,%u) \"%s\"", key->scanCode, key->charCode,
                    zel::KeyNameOf(key->scanCode, key->charCode).c_str());
      keys += pair;
      ctrlC = (key->scanCode == 46 && key->charCode == 3) ? ctrlC + 1 : 0;
    }
    if (!keys.empty() || ready > 0) {
      Write(line + " ->" + (keys.empty() ? std::string(" (held)") : keys) + "\r\n");
    }
  }
  if (mode == "--kitty") {
    Write("\x1b[<u");  // kitty keyboard protocol: pop the flags
  } else if (mode == "--mok") {
    Write("\x1b[>4m");     // modifyOtherKeys back to the default
    Write("\x1b[?1036l");  // metaSendsEscape off
  }
  tcsetattr(0, TCSAFLUSH, &saved);
  return 0;
}
