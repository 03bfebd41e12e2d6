// The file layer: DOS-style path mapping, the existence test, creating without truncating,
// and text reads across buffer refills.
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "inifile/ini_test_support.h"

namespace zel {
namespace {

// Tests path mapping, file creation and text reading on real files in a scratch directory, which
// stands for drive C. SetUp builds a small tree of mixed-case names for the mapping tests, while
// the creation and reading tests make their own files beside it. The read error test arms a fault
// that makes a chosen read fail.
class FileAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    // An armed fault is not part of the fixture object, so it is cleared before SetUp writes its
    // files.
    ResetFileFaults();
    std::filesystem::create_directories(scratch_ / "4DOS/Sub");
    std::filesystem::create_directories(scratch_ / "other");
    WriteBytes(scratch_ / "4DOS/4DOS.INI", "");
    WriteBytes(scratch_ / "4DOS/4dos.ini", "");  // an exact match wins over the case-blind one
    WriteBytes(scratch_ / "4DOS/Sub/Mixed.Ini", "");
  }

  ScratchDirectory scratch_;
};

TEST_F(FileAccess, MapsDosPathsOntoTheDriveRootCaseBlind) {
  struct Case {
    std::string_view given;
    bool dos;
    std::string mapped;
  };
  // Doubled and trailing backslashes collapse, and "c:name" without a backslash still starts at
  // the drive root. A drive must be a letter, so "1:\x" comes back unchanged.
  const Case cases[] = {
      {"c:\\4dos\\4dos.ini",       true,  scratch_ / "4DOS/4dos.ini"     },
      {"C:\\4Dos\\4DOS.INI",       true,  scratch_ / "4DOS/4DOS.INI"     },
      {"c:\\4DOS\\SUB\\MIXED.INI", true,  scratch_ / "4DOS/Sub/Mixed.Ini"},
      {"c:\\\\4dos\\\\sub\\",      true,  scratch_ / "4DOS/Sub"          },
      {"c:\\4dos\\New\\File.ini",  true,  scratch_ / "4DOS/New/File.ini" }, // as written: absent
      {"c:4dosini.bak",            true,  scratch_ / "4dosini.bak"       },
      {"c:",                       true,  scratch_.path()                },
      {"/etc/4DOS.INI",            false, "/etc/4DOS.INI"                },
      {"relative\\name.ini",       false, "relative\\name.ini"           },
      {"1:\\x",                    false, "1:\\x"                        },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(IsDosPath(c.given), c.dos);
    EXPECT_EQ(MapPath(c.given), c.mapped);
  }
}

TEST_F(FileAccess, TakesEachDriveFromItsOwnVariableElseTheCurrentDirectory) {
  setenv("ZEL_DRIVE_D", (scratch_ / "other").c_str(), 1);
  EXPECT_EQ(MapPath("d:\\x.ini"), scratch_ / "other/x.ini");
  // The environment outlives the test, so D is removed again; E is removed in case the caller's
  // environment sets it.
  unsetenv("ZEL_DRIVE_D");
  unsetenv("ZEL_DRIVE_E");
  const std::string cwd = std::filesystem::current_path().string();
  EXPECT_EQ(MapPath("e:\\x.ini"), cwd + "/x.ini");
}

TEST_F(FileAccess, CreatesAMissingFileButNeverTruncatesOne) {
  const std::string path = scratch_ / "made.ini";
  EXPECT_FALSE(FileExists(path));
  ASSERT_FALSE(CreateEmptyFile(path).has_value());
  EXPECT_TRUE(FileExists(path));
  WriteBytes(path, "History = 2048\r\n");
  ASSERT_FALSE(CreateEmptyFile(path).has_value());
  EXPECT_EQ(ReadBytes(path), "History = 2048\r\n");
  // Only the file itself may be created: a missing parent directory is reported as ENOENT.
  const std::optional<IoFailure> failure = CreateEmptyFile(scratch_ / "missing/dir.ini");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->error, ENOENT);
}

std::string ReadAll(TextReader& in) {
  std::string text;
  // The character is kept as an int until it has been compared, so that EndOfFile stays distinct
  // from byte values such as 0xff.
  for (int c = in.Next(); c != TextReader::EndOfFile; c = in.Next()) {
    text += static_cast<char>(c);
  }
  return text;
}

TEST_F(FileAccess, ReadsTextAcrossBufferRefillsUpToACtrlZ) {
  // Three places remain in the first buffer, so "bcd" fills it and "ef" falls into the next. The
  // Ctrl-Z comes at offset 2 * BufferSize + 3, beyond a second refill.
  std::string bytes(TextReader::BufferSize - 3, 'a');
  bytes += "bcdef\xff";
  bytes += std::string(TextReader::BufferSize, 'g');
  const std::string path = scratch_ / "long.ini";
  // The literals stay apart because "\x1aafter" would take the following 'a' and 'f' as further
  // hex digits.
  WriteBytes(path, bytes + "\x1a" + "after");
  TextReader in;
  ASSERT_FALSE(in.Open(path).has_value());
  EXPECT_EQ(ReadAll(in), bytes);
  // The end is lasting: another call does not go on to the bytes after the Ctrl-Z.
  EXPECT_EQ(in.Next(), TextReader::EndOfFile);
  EXPECT_FALSE(in.failure().has_value());

  TextReader buffer(
      std::string_view("ab\x1a"
                       "cd",
                       5));
  EXPECT_EQ(ReadAll(buffer), "ab");
}

TEST_F(FileAccess, EndsTheTextAtAReadErrorAndKeepsIt) {
  const std::string path = scratch_ / "long.ini";
  WriteBytes(path, std::string(TextReader::BufferSize + 10, 'a'));
  TextReader in;
  ASSERT_FALSE(in.Open(path).has_value());
  // The first read delivers a full buffer and the second fails, so the last 10 bytes never arrive.
  // ReadAll sees an ordinary end, and only failure() tells the two apart.
  ArmFileFault(FileOperation::Read, 2, EIO);
  EXPECT_EQ(ReadAll(in).size(), TextReader::BufferSize);
  ASSERT_TRUE(in.failure().has_value());
  EXPECT_EQ(in.failure()->error, EIO);
  EXPECT_EQ(in.failure()->operation, "read");
}

}  // namespace
}  // namespace zel
