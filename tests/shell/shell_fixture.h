// The shell's tests: a fresh process state, start-up on an INI file in a temporary
// directory, the main loop driven by a key script, and the screen of a UTF-8 picture.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "console/headless_console.h"
#include "console/text_memory.h"
#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "screen/screen_state.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/files.h"
#include "support/fresh_process.h"
#include "support/key_script.h"

namespace zel {

// CP437 bytes of a screen picture written in UTF-8 with the box and mark characters.
inline std::string Cp437(std::string_view utf8) {
  struct Glyph {
    std::string_view utf8;
    char cp437;
  };
  static constexpr Glyph glyphs[] = {
      {"▒", glyph::Shade            },
      {"═", glyph::DoubleHorizontal },
      {"║", glyph::DoubleVertical   },
      {"╔", glyph::DoubleTopLeft    },
      {"╗", glyph::DoubleTopRight   },
      {"╚", glyph::DoubleBottomLeft },
      {"╝", glyph::DoubleBottomRight},
      {"─", glyph::SingleHorizontal },
      {"■", glyph::Square           },
      {"◄", glyph::PointerLeft      },
      {"►", glyph::PointerRight     },
      {"▲", glyph::PointerUp        },
      {"▼", glyph::PointerDown      },
  };
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    bool matched = false;
    for (const Glyph& g : glyphs) {
      if (utf8.substr(i, g.utf8.size()) == g.utf8) {
        out += g.cp437;
        i += g.utf8.size();
        matched = true;
        break;
      }
    }
    if (!matched) {
      out += utf8[i++];
    }
  }
  return out;
}

// "(column, row)", for failure messages.
inline std::string Where(int column, int row) {
  return "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshProcess(); }

  std::filesystem::path IniPath() const { return directory_ / "4dos.ini"; }
  std::filesystem::path BackupFile() const { return directory_ / "4dosini.bak"; }

  static std::string Contents(const std::filesystem::path& path) { return ReadBytes(path); }

  // Start-up on an INI file holding `content`, up to the first main screen.
  void StartOn(std::string_view content = {}) {
    std::ofstream(IniPath(), std::ios::binary) << content;
    StartUp(IniPath().string());
  }

  // Main-loop passes until the key script runs out.
  void Run(std::string_view script) {
    console_.Push(Keys(script));
    EXPECT_THROW(MainLoop(), KeyScriptEnded);
  }

  HeadlessConsole console_;
  ScratchDirectory scratch_;  // drive C, where the backup of every save goes
  std::filesystem::path directory_ = scratch_.path();
};

}  // namespace zel
