// Ways to lose work, end to end: two programs on one file, a change made by another program
// between load and save, backups of several files, a typo for a file name, a terminal closed
// under unsaved edits, a kill request during a save, and links at the file or its backup.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/program_directory.h"
#include "e2e/pty_session.h"
#include "support/files.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view HistoryTo2048 = "Down*9 Enter 2 0 4 8 Enter";
constexpr std::string_view SavedHistory2048 =
    "History = 2048                               ; Size of history list\r\n";

class LostWork : public ProgramDirectoryTest {
 protected:
  static void Type(PtySession& s, std::string_view keys) {
    std::istringstream words{std::string(keys)};
    for (std::string key; words >> key;) {
      const size_t star = key.find('*');
      const int times = star == std::string::npos ? 1 : std::stoi(key.substr(star + 1));
      for (int i = 0; i < times; ++i) {
        s.SendKey(key.substr(0, star));
      }
    }
    s.WaitQuiet();
  }

  static void Save(PtySession& s) {
    s.SendKey("Alt-S");
    ASSERT_TRUE(s.WaitForText("File has been saved!")) << s.ScreenText();
    Type(s, "Enter");
  }

  static void Quit(PtySession& s) {
    Type(s, "Alt-X");
    const auto status = s.WaitForExit();
    ASSERT_TRUE(status.has_value()) << s.ScreenText();
    EXPECT_EQ(status->code, 0);
  }
};

// Two zel windows on one file: the second save asks. "n" keeps the first one's file and the
// second one's edits; "y" replaces it, and the backup keeps the first one's save.
TEST_F(LostWork, TheSecondOfTwoProgramsOnOneFileAsksBeforeItSaves) {
  WriteBytes(root_ / "4dos.ini", "History=1024\r\n");
  PtySession first(Options({"4dos.ini"}));
  PtySession second(Options({"4dos.ini"}));
  ExpectMainScreen(first);
  ExpectMainScreen(second);
  Type(first, HistoryTo2048);
  Save(first);
  Quit(first);
  Type(second, "Down*9 Enter 4 0 9 6 Enter");
  second.SendKey("Alt-S");
  ASSERT_TRUE(second.WaitForText("The file changed on disk since zel read it."))
      << second.ScreenText();
  Type(second, "n");
  EXPECT_EQ(ReadBytes(root_ / "4dos.ini"), SavedHistory2048);
  second.SendKey("Alt-S");
  ASSERT_TRUE(second.WaitForText("Save anyway and replace it? (y/n)")) << second.ScreenText();
  second.SendKey("y");
  ASSERT_TRUE(second.WaitForText("File has been saved!")) << second.ScreenText();
  Type(second, "Enter");
  Quit(second);
  EXPECT_NE(ReadBytes(root_ / "4dos.ini").find("History = 4096"), std::string::npos);
  EXPECT_EQ(ReadBytes(root_ / "4dosini.bak"), SavedHistory2048);
}

// sed -i between load and save: the quit prompt's "y" asks too; "n" there keeps the program
// running with its edits.
TEST_F(LostWork, AChangeMadeByAnotherProgramIsNotWipedUnasked) {
  WriteBytes(root_ / "4dos.ini", "History=1024\r\nAlias=1024\r\n");
  PtySession s(Options({"4dos.ini"}));
  ExpectMainScreen(s);
  Type(s, HistoryTo2048);
  ASSERT_EQ(
      std::system(("sed -i s/Alias=1024/Alias=2000/ " + (root_ / "4dos.ini").string()).c_str()), 0);
  s.SendKey("Alt-X");
  ASSERT_TRUE(s.WaitForText("do you want to save?")) << s.ScreenText();
  s.SendKey("y");
  ASSERT_TRUE(s.WaitForText("The file changed on disk since zel read it.")) << s.ScreenText();
  Type(s, "Esc");
  EXPECT_TRUE(s.running());
  EXPECT_EQ(ReadBytes(root_ / "4dos.ini"), "History=1024\r\nAlias=2000\r\n");
  EXPECT_NE(s.RowText(14).find("2048"), std::string::npos) << s.RowText(14);
  Type(s, "Alt-X n");
  EXPECT_TRUE(s.WaitForExit().has_value());
}

// Two INI files in one folder keep two backups; a DOS path other than the default keeps its
// own in the root of drive C; each backup has its file's mode; a commented file's save says
// how many lines it did not keep and where the old file is.
TEST_F(LostWork, EveryFileKeepsABackupOfItsOwn) {
  fs::create_directories(root_ / "4dos");
  WriteBytes(root_ / "4dos" / "4dos.ini", "History=1024\r\n");
  WriteBytes(root_ / "m.ini", "History=1024\r\n; mine\r\n\r\n");
  WriteBytes(root_ / "h.ini", "Alias=1024\r\n");
  WriteBytes(root_ / "4dos" / "alt.ini", "; alternate\r\nHistory=1024\r\n");
  fs::permissions(root_ / "m.ini",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  struct Case {
    std::string given;
    fs::path file, backup;
    std::string_view note;
  };
  const Case cases[] = {
      {"m.ini",             root_ / "m.ini",            root_ / "mini.bak",
       "2 comment lines not kept; the old file is in mini.bak"                  },
      {"h.ini",             root_ / "h.ini",            root_ / "hini.bak",   ""},
      {"c:\\4dos\\alt.ini", root_ / "4dos" / "alt.ini", root_ / "altini.bak",
       "1 comment line not kept; the old file is in c:\\altini.bak"             },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    const std::string before = ReadBytes(c.file);
    PtySession s(Options({c.given}));
    ExpectMainScreen(s);
    s.SendKey("Alt-S");
    ASSERT_TRUE(s.WaitForText("File has been saved!")) << s.ScreenText();
    s.WaitQuiet();
    EXPECT_EQ(s.RowText(26).find("comment line") != std::string::npos, !c.note.empty());
    if (!c.note.empty()) {
      EXPECT_NE(s.RowText(26).find(c.note), std::string::npos) << s.RowText(26);
    }
    Type(s, "Enter");
    Quit(s);
    EXPECT_EQ(ReadBytes(c.backup), before);
  }
  EXPECT_FALSE(fs::exists(root_ / "4dosini.bak"));
  EXPECT_EQ(fs::status(root_ / "mini.bak").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A mistyped name creates nothing until a save; the top line says it is a new file. An
// empty name is refused.
TEST_F(LostWork, ATypoLeavesNoFileBehind) {
  PtySession s(Options({"4dso.ini"}));
  ExpectMainScreen(s);
  EXPECT_NE(s.RowText(1).find("New file: it is created at the first save"), std::string::npos)
      << s.RowText(1);
  EXPECT_EQ(Listing(root_), "");
  Quit(s);
  EXPECT_EQ(Listing(root_), "");

  PtySession empty(Options({""}));
  const auto status = empty.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code, 2);
  EXPECT_NE(empty.ScreenText().find("zel: empty file name"), std::string::npos)
      << empty.ScreenText();
  EXPECT_EQ(Listing(root_), "");
}

// The terminal closed (SIGHUP) or a request to terminate under unsaved edits: they are in
// FILE.save, the file and its backup untouched, and the program says where. Without edits
// nothing is written.
TEST_F(LostWork, AClosedTerminalLeavesTheEditsInFileDotSave) {
  for (int signal : {SIGHUP, SIGTERM}) {
    for (bool edited : {true, false}) {
      SCOPED_TRACE(std::string(strsignal(signal)) + (edited ? ", edited" : ", not edited"));
      fs::remove_all(root_ / "work");
      fs::create_directories(root_ / "work");
      WriteBytes(root_ / "work" / "4dos.ini", "History=1024\r\n");
      PtySession s(Options({"work/4dos.ini"}));
      ExpectMainScreen(s);
      if (edited) {
        Type(s, HistoryTo2048);
      }
      s.Signal(signal);
      const auto status = s.WaitForExit();
      ASSERT_TRUE(status.has_value()) << s.ScreenText();
      EXPECT_EQ(status->signal, signal);
      EXPECT_FALSE(s.AltScreen());
      EXPECT_EQ(ReadBytes(root_ / "work" / "4dos.ini"), "History=1024\r\n");
      if (edited) {
        EXPECT_EQ(Listing(root_ / "work"), "4dos.ini 4dos.ini.save ");
        EXPECT_EQ(ReadBytes(root_ / "work" / "4dos.ini.save"), SavedHistory2048);
        EXPECT_NE(s.ScreenText().find("zel: unsaved changes written to work/4dos.ini.save"),
                  std::string::npos)
            << s.ScreenText();
      } else {
        EXPECT_EQ(Listing(root_ / "work"), "4dos.ini ");
      }
    }
  }
}

// A request to terminate while a save runs, at several points of it: the save is finished
// first, nothing temporary is left, the file is old or new and the backup whole. With a
// second name the file is written in place, by the same rule.
TEST_F(LostWork, ATerminateRequestDuringASaveLeavesNoTemporaryFile) {
  // 200 KB of comment lines, each short enough for the shell to read on
  std::string old = "History=1024\r\n";
  for (int line = 0; line < 2000; ++line) {
    old += std::string(98, ';') + "\r\n";
  }
  for (int delay : {0, 1, 2, 5, 10}) {
    for (bool linked : {false, true}) {
      SCOPED_TRACE(std::to_string(delay) + (linked ? " ms, in place" : " ms"));
      fs::remove_all(root_ / "work");
      fs::create_directories(root_ / "work");
      WriteBytes(root_ / "work" / "4dos.ini", old);
      if (linked) {
        ASSERT_EQ(link((root_ / "work" / "4dos.ini").c_str(), (root_ / "link.ini").c_str()), 0);
      }
      PtySession s(Options({"work/4dos.ini"}));
      ExpectMainScreen(s);
      Type(s, HistoryTo2048);
      s.SendKey("Alt-S");
      usleep(static_cast<useconds_t>(delay) * 1000);
      s.Signal(SIGTERM);
      ASSERT_TRUE(s.WaitForExit().has_value()) << s.ScreenText();
      const std::string saved = ReadBytes(root_ / "work" / "4dos.ini");
      EXPECT_TRUE(saved == old || saved == SavedHistory2048) << saved.substr(0, 80);
      const std::string listing = Listing(root_ / "work");
      EXPECT_TRUE(listing == "4dos.ini 4dos.ini.save " || listing == "4dos.ini 4dosini.bak ")
          << listing;
      if (fs::exists(root_ / "work" / "4dosini.bak")) {
        EXPECT_EQ(ReadBytes(root_ / "work" / "4dosini.bak"), old);
      }
      if (linked) {
        EXPECT_EQ(ReadBytes(root_ / "link.ini"), saved);
        fs::remove(root_ / "link.ini");
      }
    }
  }
}

// A file with a second name keeps it; a backup name that is a symbolic link is replaced,
// its target left alone; a long file name is saved.
TEST_F(LostWork, LinksAndLongNamesSurviveASave) {
  const std::string name(240, 'n');
  WriteBytes(root_ / "victim", "someone else's file");
  WriteBytes(root_ / "4dos.ini", "History=1024\r\n");
  ASSERT_EQ(link((root_ / "4dos.ini").c_str(), (root_ / "other.ini").c_str()), 0);
  fs::create_symlink(root_ / "victim", root_ / "4dosini.bak");
  WriteBytes(root_ / name, "History=1024\r\n");
  for (const std::string& given : {std::string("4dos.ini"), name}) {
    SCOPED_TRACE(given.size());
    PtySession s(Options({given}));
    ExpectMainScreen(s);
    Type(s, HistoryTo2048);
    Save(s);
    Quit(s);
    EXPECT_EQ(ReadBytes(root_ / given), SavedHistory2048);
  }
  EXPECT_EQ(ReadBytes(root_ / "other.ini"), SavedHistory2048);
  EXPECT_EQ(ReadBytes(root_ / "victim"), "someone else's file");
  EXPECT_FALSE(fs::is_symlink(root_ / "4dosini.bak"));
  EXPECT_EQ(ReadBytes(root_ / "4dosini.bak"), "History=1024\r\n");
}

}  // namespace
}  // namespace zel::e2e
