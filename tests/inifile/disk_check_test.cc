// What zel read of the INI file against what is on disk now: the bytes decide, not the
// times; a file gone is Vanished; after a save of its own, its bytes are what zel read.
#include <sys/stat.h>
#include <utime.h>

#include <string>

#include "inifile/ini_test_support.h"

namespace zel {
namespace {

TEST(DiskCheck, TheBytesDecideWhetherTheFileChanged) {
  ScratchDirectory scratch;
  const std::string path = scratch / "4dos.ini";
  const std::string read = "History = 2048\r\n";
  struct Case {
    std::string_view what;
    void (*change)(const std::string& path);
    DiskChange expected;
  };
  const Case cases[] = {
      {"untouched",          [](const std::string&) {},                                              DiskChange::None    },
      {"touched",            [](const std::string& p) { utime(p.c_str(), nullptr); },                DiskChange::None    },
      {"rewritten the same", [](const std::string& p) { WriteBytes(p, "History = 2048\r\n"); },
       DiskChange::None                                                                                                  },
      {"same size, changed", [](const std::string& p) { WriteBytes(p, "History = 4096\r\n"); },
       DiskChange::Changed                                                                                               },
      {"longer",             [](const std::string& p) { WriteBytes(p, "History = 2048\r\n;\r\n"); },
       DiskChange::Changed                                                                                               },
      {"emptied",            [](const std::string& p) { WriteBytes(p, ""); },                        DiskChange::Changed },
      {"removed",            [](const std::string& p) { std::filesystem::remove(p); },               DiskChange::Vanished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, read);
    FreshModel();
    ASSERT_FALSE(ReadIniFile(path).has_value());
    c.change(path);
    EXPECT_EQ(DiskChangeSinceRead(path), c.expected);
  }
}

TEST(DiskCheck, ANewFileCreatedBySomeoneElseChangedAndOwnSavesAreWhatWasRead) {
  ScratchDirectory scratch;
  const std::string path = scratch / "new.ini";
  FreshModel();
  ASSERT_FALSE(ReadIniFile(path).has_value());
  EXPECT_EQ(DiskChangeSinceRead(path), DiskChange::None);  // still missing
  WriteBytes(path, "Alias = 2000\r\n");
  EXPECT_EQ(DiskChangeSinceRead(path), DiskChange::Changed);
  ValueOf(Primary, NumberOf("History")) = "4096";
  ASSERT_FALSE(WriteIniFile(path).has_value());
  EXPECT_FALSE(IniFileIsNew());
  EXPECT_EQ(DiskChangeSinceRead(path), DiskChange::None);
  WriteBytes(path, ReadBytes(path) + "Alias = 2000\r\n");
  EXPECT_EQ(DiskChangeSinceRead(path), DiskChange::Changed);
}

// What a save leaves out of the old file: comments and blank lines; a line the shell refuses
// is kept as written, and the sections the shell skips are kept whole.
TEST(DiskCheck, CountsTheLinesASaveDrops) {
  struct Case {
    std::string_view bytes;
    int count, firstLine;
  };
  const Case cases[] = {
      {"",                                                          0, 0},
      {"History=2048\r\nAlias=1024",                                0, 0},
      {"; top\r\n\r\nHistory=2048\r\n   \t\r\n",                    3, 1},
      {"History=2048\r\nno equals sign\r\nClearKeyMap\r\n",         0, 0},
      {"[4DOS]\r\nHistory=2048\r\n[Secondary]\r\nA=1\r\n",          0, 0},
      {"[Primary]\r\n[4NT]\r\n; kept\r\n\r\n[Secondary]\r\n;x\r\n", 1, 6},
      {"[ Secondary ]\r\nHistory=1\r\n",                            0, 0},
      {"History=1\r\n\x1a; after the end\r\n\r\n",                  0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const DroppedLines dropped = CountDroppedLines(c.bytes);
    EXPECT_EQ(dropped.count, c.count);
    EXPECT_EQ(dropped.firstLine, c.firstLine);
  }
}

// The edits of a program being ended go beside the file, never over it, its backup or an
// earlier rescue.
TEST(DiskCheck, WritesTheRescueFileBesideTheFileAndNeverOverAnother) {
  ScratchDirectory scratch;
  const std::string path = scratch / "4dos.ini";
  WriteBytes(path, "History=1024\r\n");
  FreshModel();
  ASSERT_FALSE(ReadIniFile(path).has_value());
  ValueOf(Primary, NumberOf("History")) = "2048";
  const std::string saved =
      "History = 2048                               ; Size of history list\r\n";
  std::string written;
  ASSERT_FALSE(WriteRescueFile(path, written).has_value());
  EXPECT_EQ(written, path + ".save");
  std::filesystem::create_symlink(scratch / "elsewhere", path + ".save.1");
  ASSERT_FALSE(WriteRescueFile(path, written).has_value());
  EXPECT_EQ(written, path + ".save.2");
  EXPECT_EQ(ReadBytes(path + ".save"), saved);
  EXPECT_EQ(ReadBytes(path + ".save.2"), saved);
  EXPECT_EQ(ReadBytes(path), "History=1024\r\n");
  EXPECT_EQ(scratch.Listing(), "4dos.ini 4dos.ini.save 4dos.ini.save.1 4dos.ini.save.2 ");
}

}  // namespace
}  // namespace zel
