// The command line, the start-up sequence with its file checks, and the exit path.
#include <cerrno>
#include <filesystem>
#include <string>

#include "shell/save_quit.h"
#include "shell_fixture.h"

namespace zel {
namespace {

using StartUpTest = ShellTest;

TEST_F(StartUpTest, WithoutAnArgumentCreatesTheDefaultFileUnderDriveC) {
  std::filesystem::create_directory(directory_ / "4DOS");  // names are matched case-blind
  StartUp("");
  EXPECT_EQ(iniPath, "c:\\4dos\\4dos.ini");
  EXPECT_TRUE(std::filesystem::exists(directory_ / "4DOS" / "4dos.ini"));
  EXPECT_EQ(std::filesystem::file_size(directory_ / "4DOS" / "4dos.ini"), 0u);
  EXPECT_TRUE(console_.fullScreen());
  EXPECT_FALSE(modified);
  EXPECT_EQ(currentSection, Primary);
}

TEST_F(StartUpTest, ADefaultPathThatCannotBeCreatedEndsWithTheErrorAndAHint) {
  try {
    StartUp("");
    FAIL() << "start-up went on";
  } catch (const ProcessEnded& ended) {
    EXPECT_EQ(ended.status, ENOENT);
    EXPECT_EQ(ended.toStdout, "");
    EXPECT_NE(ended.toStderr.find("c:\\4dos\\4dos.ini"), std::string::npos) << ended.toStderr;
    EXPECT_NE(ended.toStderr.find("ZEL_DRIVE_C"), std::string::npos) << ended.toStderr;
    EXPECT_NE(ended.toStderr.find("argument"), std::string::npos) << ended.toStderr;
    EXPECT_EQ(ended.toStderr.find('\n'), ended.toStderr.size() - 1) << "one line";
    EXPECT_FALSE(console_.fullScreen());
  }
}

struct UnusablePathCase {
  std::string name;  // under the test's directory
  int status;
};
// clang-format off
const UnusablePathCase unusablePathCases[] = {
  {"missing/my.ini",                   ENOENT      },  // its directory does not exist
  // Cut to the 255 characters iniPath holds, it would name another file.
  {std::string(300, 'a') + ".ini",     ENAMETOOLONG},
};
// clang-format on

TEST_F(StartUpTest, AGivenPathThatCannotBeUsedEndsWithTheErrorNumberAndTouchesNoFile) {
  for (const UnusablePathCase& c : unusablePathCases) {
    const std::string path = (directory_ / c.name).string();
    SCOPED_TRACE(path);
    ResetProgramState();
    try {
      StartUp(path);
      ADD_FAILURE() << "start-up went on";
    } catch (const ProcessEnded& ended) {
      EXPECT_EQ(ended.status, c.status);
      EXPECT_NE(ended.toStderr.find(path), std::string::npos) << ended.toStderr;
      EXPECT_EQ(ended.toStderr.find("ZEL_DRIVE_C"), std::string::npos) << ended.toStderr;
      EXPECT_FALSE(console_.fullScreen());
    }
    EXPECT_TRUE(std::filesystem::is_empty(directory_));
  }
}

TEST_F(StartUpTest, LoadsBothSectionsAndClearsModified) {
  StartOn(
      "[Primary]\r\nHistory=2048\r\nBrightBG=Yes\r\nStdColors=15 on 1\r\n"
      "[Secondary]\r\nHistory=4096\r\n");
  EXPECT_EQ(ValueOf(Primary, 10), "2048");
  EXPECT_EQ(ValueOf(Secondary, 10), "4096");
  EXPECT_FALSE(modified);
  EXPECT_EQ(currentSection, Primary);
  EXPECT_EQ(console_.bitSeven(), BitSeven::BrightBackground);
  EXPECT_EQ(catalogue.minValue[91], 15);
  EXPECT_EQ(catalogue.maxValue[91], 1);
  // The first main screen, with the loaded value in the group colour.
  Run("");
  EXPECT_EQ(console_.Text(27, 14, 6), "2048  ");
  EXPECT_EQ(+console_.AttributeAt(27, 14), 13);
}

TEST_F(StartUpTest, ExitProgramRestoresTheScreenAndSaysFarewell) {
  StartOn();
  try {
    ExitProgram();
  } catch (const ProcessEnded& ended) {
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(ended.toStdout, "Thank You for using ZEL.\n\n");
    EXPECT_EQ(ended.toStderr, "");
  }
  EXPECT_FALSE(console_.fullScreen());
  EXPECT_EQ(console_.Row(1), "Thank You for using ZEL." + std::string(56, ' '));
  EXPECT_EQ(console_.Row(2), std::string(80, ' '));
}

TEST(CommandLine, HelpAndVersionPrintAndLeaveTheTerminalAlone) {
  struct Case {
    const char* argument;
    std::string_view start;
  };
  for (const Case& c : {
           Case{"--help",    "Usage: zel [INI-FILE]"},
           Case{"--version", "zel 0.93"             }
  }) {
    char program[] = "zel";
    std::string argument = c.argument;
    char* argv[] = {program, argument.data(), nullptr};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunFromCommandLine(2, argv), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.substr(0, c.start.size()), c.start);
    if (argument == "--help") {
      for (std::string_view word : {"ZEL_DRIVE_X", "ZEL_ESCDELAY", "Alt-S", "Alt-X", "F9"}) {
        EXPECT_NE(out.find(word), std::string::npos) << word;
      }
    }
  }
}

}  // namespace
}  // namespace zel
