// Random keys over the whole program on the headless console: every screen, every editor,
// saving into a temporary folder, quitting and starting again. After each key the model's
// invariants are checked. ZEL_SOAK_KEYS sets the number of keys (the long run is a million)
// and ZEL_SOAK_SEED the seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "console/headless_console.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "screen/screen_state.h"
#include "shell/main_loop.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"
#include "support/key_script.h"

namespace zel {
namespace {

long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atol(text) : fallback;
}

// Keys a user presses, weighted towards the ones that open screens and editors.
std::vector<KeyStroke> KeyPool() {
  const char* names[] = {
      "Up",        "Down",  "Up",    "Down",   "Left",    "Right",      "Left",  "Right",
      "PgUp",      "PgDn",  "Home",  "End",    "Enter",   "Enter",      "Enter", "Enter",
      "Esc",       "Del",   "Tab",   "Tab",    "Bksp",    "Ctrl-Enter", "F1",    "F2",
      "F5",        "F5",    "F6",    "F6",     "F7",      "F9",         "F10",   "Shift-F1",
      "Ctrl-Del",  "Alt-D", "Alt-R", "Alt-A",  "Alt-H",   "Alt-Z",      "Alt-S", "Ctrl-A",
      "Ctrl-Home", "F11",   "Ins",   "a",      "e",       "x",          "1",     "2",
      "0",         "5",     "9",     ";",      ":",       ",",          "Space", "y",
      "n",         "c",     "Y",     "{76,0}", "{0,255}", "{14,127}",
  };
  std::vector<KeyStroke> pool;
  for (const char* name : names) {
    pool.push_back(Key(name));
  }
  return pool;
}

// Fails the test with the key number when an invariant of the model does not hold.
void CheckInvariants(long keyNumber) {
  SCOPED_TRACE("after key " + std::to_string(keyNumber));
  ASSERT_TRUE(currentSection == 1 || currentSection == 2);
  ASSERT_GE(currentGroup, 1);
  ASSERT_LE(currentGroup, 5);
  ASSERT_GE(cursorRow, 0);
  ASSERT_LE(cursorRow, directiveGroups[currentGroup].count);
  for (int g = 1; g <= 5; ++g) {
    ASSERT_GE(rememberedRow[g], 1);
    ASSERT_LE(rememberedRow[g], directiveGroups[g].count);
  }
  for (int s = 1; s <= 2; ++s) {
    const KeyAssignmentList& list = keyLists[s];
    ASSERT_GE(list.count, 0);
    ASSERT_LE(list.count, MaxKeyAssignments);
    ASSERT_GE(list.cursor, 0);
    ASSERT_LE(list.cursor, list.count);
    for (int r = 1; r <= list.count; ++r) {
      ASSERT_TRUE(list.rows[r].directive >= 121 && list.rows[r].directive <= 181);
    }
    for (int r = list.count + 1; r <= MaxKeyAssignments; ++r) {
      ASSERT_EQ(list.rows[r].directive, EmptyKeySlot);
    }
    const ColorDirTable& table = colorDirTables[s];
    ASSERT_GE(table.groupsInUse, 0);
    ASSERT_LE(table.groupsInUse, MaxColorDirGroups);
    for (int g = 1; g <= MaxColorDirGroups; ++g) {
      const ColorDirGroup& group = table.groups[g];
      ASSERT_GE(group.extensionCount, 0);
      // While an extension field is open its slot is counted: one above 13 when it is the
      // thirteenth slot of a full group.
      ASSERT_LE(group.extensionCount, MaxExtensions + 1);
      ASSERT_TRUE(group.foreground >= 0 && group.foreground <= 15);
      ASSERT_TRUE(group.background >= 0 && group.background <= 15);
      if (g > table.groupsInUse + 1) {
        ASSERT_EQ(group.extensionCount, 0);
      }
    }
    for (int n = 1; n < GeneralSlots; ++n) {
      ASSERT_LE(sectionValues[s][n].size(), 22u);
    }
  }
}

// Hands out random keys and checks the invariants before each one.
class RandomKeys : public HeadlessConsole {
 public:
  RandomKeys(long keys, unsigned seed) : budget_(keys), random_(seed), pool_(KeyPool()) {}

  KeyStroke NextKeyStroke() override {
    CheckInvariants(given_);
    if (given_ == budget_ || ::testing::Test::HasFatalFailure()) {
      throw KeyScriptEnded();
    }
    ++given_;
    // Ctrl-C and Alt-X are rare, so that most runs go deep into the screens.
    const unsigned roll = random_() % 4000;
    if (roll == 0) {
      return Key("Ctrl-C");
    }
    if (roll < 5) {
      return Key("Alt-X");
    }
    return pool_[random_() % pool_.size()];
  }

  long given() const { return given_; }

 private:
  long budget_;
  long given_ = 0;
  std::mt19937 random_;
  std::vector<KeyStroke> pool_;
};

constexpr std::string_view Fixture =
    "[Primary]\r\n"
    "History = 2048\r\n"
    "StdColors = 15 On 1\r\n"
    "BrightBG = Yes\r\n"
    "Printer = LPT2\r\n"
    "ColorDir = EXE COM:BRIGHT RED ON BLUE;DIRS:YELLOW;BAT:GREEN\r\n"
    "FileCompletion = cd:dirs;set:env\r\n"
    "WordLeft = Ctrl-A\r\n"
    "ListExit = Esc\r\n"
    "[Secondary]\r\n"
    "2Alias = 4096\r\n"
    "2NextFile = F9\r\n";

TEST(Soak, RandomKeysOverEveryScreenKeepTheModelWithinItsLimits) {
  const long keys = FromEnvironment("ZEL_SOAK_KEYS", 20000);
  const auto seed = static_cast<unsigned>(FromEnvironment("ZEL_SOAK_SEED", 1993));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zel-soak-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  ::setenv("ZEL_DRIVE_C", folder.c_str(), 1);
  const std::filesystem::path ini = folder / "4dos.ini";
  std::ofstream(ini, std::ios::binary) << Fixture;

  RandomKeys console(keys, seed);
  int runs = 0;
  for (;;) {
    ++runs;
    try {
      FreshProcess();
      StartUp(ini.string());
      MainLoop();
    } catch (const ProcessEnded& ended) {
      ASSERT_TRUE(ended.status == 0 || ended.status == 255) << ended.toStderr;
      continue;
    } catch (const KeyScriptEnded&) {
      break;
    }
  }
  EXPECT_EQ(console.given(), keys);
  std::printf("soak: %ld keys, seed %u, %d program runs\n", console.given(), seed, runs);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zel
