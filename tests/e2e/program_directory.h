// A directory of its own for an end-to-end test: the program's working directory, drive C
// and HOME. Every user may read and enter it, since some tests run the program as nobody. It
// is removed after the test, unless the test failed: then it stays, and its path is printed.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "e2e/pty_session.h"

namespace zel::e2e {

class ProgramDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zel-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    namespace fs = std::filesystem;
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    if (HasFailure()) {
      std::cerr << "directory kept: " << root_ << "\n";
    } else {
      std::error_code ignored;
      std::filesystem::remove_all(root_, ignored);
    }
  }

  // The program on these arguments, in the directory, with it as drive C and HOME.
  SessionOptions Options(std::vector<std::string> args = {}) const {
    SessionOptions options;
    options.program = ProgramPath("zel");
    options.args = std::move(args);
    options.cwd = root_.string();
    options.env = {
        {"ZEL_DRIVE_C", root_.string()},
        {"HOME",        root_.string()},
    };
    return options;
  }

  // The main screen has come up and the program waits for a key.
  static void ExpectMainScreen(PtySession& s) {
    ASSERT_TRUE(s.WaitForText("Initialization Directives")) << s.ScreenText();
    s.WaitQuiet();
  }

  // Alt-X with nothing unsaved ends the program at once, with status 0 and the terminal
  // given back.
  static void ExpectQuit(PtySession& s) {
    ASSERT_TRUE(s.running()) << "the program ended\n" << s.ScreenText();
    s.SendKey("Alt-X");
    const auto status = s.WaitForExit();
    ASSERT_TRUE(status.has_value()) << "the program did not end\n" << s.ScreenText();
    EXPECT_TRUE(status->exited) << "killed by signal " << status->signal;
    EXPECT_EQ(status->code, 0);
    EXPECT_FALSE(s.AltScreen());
    EXPECT_TRUE(s.CursorVisible());
    EXPECT_TRUE(s.CookedMode());
  }

  std::filesystem::path root_;
};

}  // namespace zel::e2e
