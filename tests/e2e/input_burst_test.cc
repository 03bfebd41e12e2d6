// Input in bursts and floods, end to end: a megabyte of Escs, strings and sequences a
// terminal could send, and tens of thousands of keys arriving faster than the program reads
// them. Nothing of it may crash the program, type into a field, or change a value.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/program_directory.h"
#include "e2e/pty_session.h"
#include "support/files.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

constexpr size_t Megabyte = 1 << 20;

class InputBurst : public ProgramDirectoryTest {
 protected:
  fs::path ini() const { return root_ / "4dos" / "4dos.ini"; }

  void WriteIni(std::string_view bytes) const {
    fs::create_directories(ini().parent_path());
    WriteBytes(ini(), bytes);
  }

  static void Save(PtySession& s) {
    s.SendKey("Alt-S");
    ASSERT_TRUE(s.WaitForText("File has been saved!")) << s.ScreenText();
    s.SendKey("Enter");
    s.WaitQuiet();
  }
};

// A megabyte of Escs in a row is one key, Alt-Esc, which does nothing here: the program runs
// on, with its stack and its screen as they were, and leaves as ever.
TEST_F(InputBurst, MegabyteOfEscsLeavesTheProgramRunning) {
  WriteIni("History=2048\r\n");
  PtySession s(Options());
  ExpectMainScreen(s);
  s.SendBurst(std::string(Megabyte, '\x1b'));
  s.WaitQuiet();
  EXPECT_TRUE(s.AltScreen());
  EXPECT_NE(s.ScreenText().find("Initialization Directives"), std::string::npos) << s.ScreenText();
  ExpectQuit(s);
  EXPECT_EQ(ReadBytes(ini()), "History=2048\r\n");
}

// Strings and overlong sequences arriving while a text field is open are passed over whole:
// of a megabyte each of OSC, DCS and CSI parameters, nothing is typed, and what is typed
// after them is.
TEST_F(InputBurst, MegabyteStringsAndSequencesTypeNothingIntoATextField) {
  WriteIni("");
  PtySession s(Options());
  ExpectMainScreen(s);
  for (int i = 0; i < 8; ++i) {
    s.SendKey("Down");  // to HelpPath
  }
  s.SendKey("Enter");
  s.WaitQuiet();
  s.SendBurst("\x1b]0;" + std::string(Megabyte, 'o') + "\x07");
  s.SendBurst("\x1bP" + std::string(Megabyte, 'd') + "\x1b\\");
  s.SendBurst("\x1b[" + std::string(Megabyte, '1') + "~");
  s.SendKey("o");
  s.SendKey("k");
  s.SendKey("Enter");
  s.WaitQuiet();
  Save(s);
  EXPECT_EQ(ReadBytes(ini()), "HelpPath = ok\r\n");
  ExpectQuit(s);
}

// 64 KB of Down keys, written faster than the program reads: its reads end inside keys, and
// the Esc cut off at the end of one read belongs to the next, however long the program took
// to get to it. With an Esc wait shorter than that time, a cut Esc taken for the Esc key
// resets the directive under the cursor. Every directive of the page is set here, so that any
// reset shows in the saved file.
TEST_F(InputBurst, BurstOfDownKeysChangesNothing) {
  WriteIni(
      "4StartPath=d:\\start\r\nAlias=2048\r\nAutoExecPath=d:\\\r\nAutoExecParms=/q\r\n"
      "DirHistory=512\r\nEnvironment=1024\r\nEnvFree=256\r\nHelpOptions=/m\r\n"
      "HelpPath=d:\\help\r\nHistory=2048\r\nINIQuery=Yes\r\nInstallPath=d:\\4dos\r\n"
      "LocalAliases=No\r\nLocalDirHistory=No\r\nLocalHistory=No\r\nPauseOnError=No\r\n"
      "REXXPath=d:\\rexx\r\nSwapping=None\r\nTreePath=d:\\tree\r\nUMBAlias=Yes\r\n"
      "UMBDirhistory=Yes\r\nUMBEnvironment=Yes\r\nUMBHistory=Yes\r\nUMBLoad=Yes\r\n");
  SessionOptions options = Options();
  options.env.emplace_back("ZEL_ESCDELAY", "1");
  PtySession s(options);
  ExpectMainScreen(s);
  Save(s);
  const std::string saved = ReadBytes(ini());

  // Two keys that do nothing first: reads of 4095 or of 4096 bytes then end after an Esc.
  std::string burst = "xx";
  while (burst.size() < 65536) {
    burst += KeyBytes("Down");
  }
  s.SendBurst(burst);
  s.WaitQuiet();
  Save(s);
  EXPECT_EQ(ReadBytes(ini()), saved);
  ExpectQuit(s);
}

}  // namespace
}  // namespace zel::e2e
