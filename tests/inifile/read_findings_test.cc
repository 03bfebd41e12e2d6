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

TEST_F(ReadFindings, LinesPastTheFixedTablesAreNamedOneByOne) {
  // The shell takes 64 key lines, 120 key rows fit a section, 501 general lines fit the line
  // table.
  std::string keys;
  for (int i = 0; i < 121; ++i) {
    keys += "Backspace=Ctrl-H\r\n";
  }
  std::vector<ReadFinding> findings = CheckIniBuffer(keys);
  EXPECT_EQ(Listed(findings),
            "65: Backspace: key line 65 of its section: the shell takes 64 and refuses the rest, "
            "and a save is refused\n"
            "121: more than 120 key lines in this section: this one takes the place of the "
            "last\n");

  FreshModel();
  std::string general;
  for (int i = 0; i < 502; ++i) {
    general += "Alias=" + std::to_string(1000 + i) + "\r\n";
  }
  findings = CheckIniBuffer(general + "\r\nHistory=2048\r\n");
  ASSERT_GE(findings.size(), 2u);
  EXPECT_EQ(Listed({findings[findings.size() - 2], findings.back()}),
            "502: past zel's limits, not kept: a save drops this line\n"
            "504: past zel's limits, not kept: a save drops this line\n");
  EXPECT_EQ(findings[0].message, "Alias: set again on line 2, which wins; a save drops this line");
}

TEST_F(ReadFindings, AFileWithNothingToSayGivesNoFinding) {
  EXPECT_TRUE(CheckIniBuffer("").empty());
  EXPECT_TRUE(CheckIniBuffer("History = 2048\r\nBackspace = Ctrl-H\r\n[Secondary]\r\n"
                             "ColorDir = EXE:12;\r\n")
                  .empty());
}

// The directives of the newer shell are read by the rules of their kinds: a refused word or
// number names what the shell refuses, and a refused optional number leaves it unset.
TEST_F(ReadFindings, NamesTheRefusedValuesOfTheNewerDirectives) {
  const std::vector<ReadFinding> findings =
      CheckIniBuffer(ReadBytes(FixturePath("newer_directives.ini")));
  EXPECT_EQ(Listed(findings),
            "1: note: a comment: a save keeps no comment line (1 line in this file)\n"
            "3: note: HistLogOn: a save writes the value as 'Yes'\n"
            "9: note: HistDups: a save writes the value as 'Last'\n"
            "19: note: MaxLoadAddress: a save writes the value as '640'\n"
            "26: Function: '255' is not a number from 256 to 32767; zel keeps the default '1024', "
            "and a save drops this line\n"
            "28: HistDups: 'Never' is not Off, First or Last; zel keeps the earlier 'First', and a "
            "save drops this line\n"
            "30: ListRowStart: '65536' is not a number from 0 to 65535; zel keeps the earlier "
            "'40000', and a save drops this line\n"
            "31: MaxLoadAddress: '0' is not a number from 256 to 768; zel leaves it unset, and a "
            "save drops this line\n"
            "32: MaxLoadAddress: '769' is not a number from 256 to 768; zel leaves it unset, and a "
            "save drops this line\n");
}

}  // namespace
}  // namespace zel
