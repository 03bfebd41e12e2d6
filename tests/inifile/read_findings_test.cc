// What the reader finds while it reads, for zel --check: one finding per line, in line order,
// each message shown by the fixture findings.ini, and nothing but kept lines in a file that
// a save has just written.
#include <string>
#include <vector>

#include "inifile/ini_test_support.h"

namespace zel {
namespace {

// "LINE: message", "LINE: note: message", one per line.
std::string Listed(const std::vector<ReadFinding>& findings) {
  std::string out;
  for (const ReadFinding& f : findings) {
    out += std::to_string(f.line) + ": " + (f.note ? "note: " : "") + f.message + "\n";
  }
  return out;
}

class ReadFindings : public ::testing::Test {
 protected:
  void SetUp() override { FreshModel(); }
};

TEST_F(ReadFindings, EveryKindOfLineInTheFixtureIsNamedOnItsLine) {
  const std::vector<ReadFinding> findings = CheckIniBuffer(ReadBytes(FixturePath("findings.ini")));
  EXPECT_TRUE(SameBytes(Listed(findings), ReadBytes(FixturePath("findings.txt"))));
}

TEST_F(ReadFindings, TheCheckReadsAsTheEditorReads) {
  const std::string bytes = ReadBytes(FixturePath("findings.ini"));
  CheckIniBuffer(bytes);
  const std::string checked = IniFileBytes();
  FreshModel();
  ReadIniBuffer(bytes);
  EXPECT_TRUE(SameBytes(checked, IniFileBytes()));
}

// Lines the shell refuses but zel keeps (an unknown name, a key, a path with a blank) are still
// named; nothing that a save would change or drop is.
TEST_F(ReadFindings, ASavedFileShowsNothingButTheLinesKeptAsTheyAre) {
  CheckIniBuffer(ReadBytes(FixturePath("findings.ini")));
  const std::string saved = IniFileBytes();
  FreshModel();
  const std::vector<ReadFinding> findings = CheckIniBuffer(saved);
  EXPECT_FALSE(findings.empty());
  for (const ReadFinding& f : findings) {
    SCOPED_TRACE(Listed({f}));
    EXPECT_FALSE(SaysASaveChangesIt(f.message));
  }
}

// The shell's key table takes 60 keys (64 after ClearKeyMap); a key bound again takes no
// new place. A long file is read whole.
TEST_F(ReadFindings, TheFirstKeyPastTheShellsTableIsNamed) {
  std::string keys;
  for (int i = 1; i <= 62; ++i) {
    keys += "Backspace=Ctrl-H\r\nHelp=@" + std::to_string(i) + "\r\n";
  }
  std::vector<ReadFinding> findings = CheckIniBuffer(keys);
  EXPECT_EQ(Listed(findings),
            "120: Help: key 61 of the shell's table, which takes 60 (64 after ClearKeyMap) and "
            "refuses the rest; a save is refused\n");

  FreshModel();
  findings = CheckIniBuffer("ClearKeyMap\r\n" + keys);  // 63 keys fit
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_TRUE(findings[0].note);

  FreshModel();
  std::string general;
  for (int i = 0; i < 2000; ++i) {
    general += "Alias=" + std::to_string(1000 + i) + "\r\n";
  }
  findings = CheckIniBuffer(general + "\r\nHistory=2048\r\n");
  ASSERT_EQ(findings.size(), 1999u);
  EXPECT_EQ(findings[0].message, "Alias: set again on line 2, which wins; a save drops this line");
  EXPECT_EQ(findings.back().line, 1999);
}

TEST_F(ReadFindings, AFileWithNothingToSayGivesNoFinding) {
  EXPECT_TRUE(CheckIniBuffer("").empty());
  EXPECT_TRUE(CheckIniBuffer("History = 2048\r\nBackspace = Ctrl-H\r\n[Secondary]\r\n"
                             "ColorDir = EXE:12;\r\n")
                  .empty());
}

}  // namespace
}  // namespace zel
