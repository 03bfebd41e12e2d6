// Writing INI files: golden files byte for byte, round trips, the backup, and saves that
// fail at every file operation or for real, which must leave every file as it was.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "inifile/ini_test_support.h"

namespace zel {
namespace {

void Set(int section, std::string_view directive, std::string_view value) {
  ValueOf(section, NumberOf(directive)) = value;
}

void AddKey(int section, std::string_view directive, std::string_view keyText) {
  AppendAssignment(keyLists[section], NumberOf(directive), keyText);
}

void BuildNothing() {}

void BuildBothSections() {
  colorDirText[Primary] = "EXE COM:BRIGHT RED ON BLUE;DIRS:BRI WHI";
  ParseColorDir(Primary);
  fileCompletionText[Primary] = "CD:DIRS; SET:ENV";
  Set(Primary, "4StartPath", "");  // emptied Text: no line, which the shell would skip
  Set(Primary, "History", "2048");
  Set(Primary, "UMBEnvironment", "Yes");
  Set(Primary, "UMBLoad", "3");
  Set(Primary, "CommandSep", "~");
  Set(Primary, "EditMode", "Insert");
  Set(Primary, "HistLogName", "c:\\4dos\\logs\\hist1.log");  // 22 characters, no comment
  Set(Primary, "StdColors", "15 On 1");
  AddKey(Primary, "Backspace", "Ctrl-H");
  AddKey(Primary, "Backspace", "Ctrl-Bksp");
  AddKey(Primary, "ListFind", "F");
  Set(Secondary, "History", "1024");  // the default, stated: written
  Set(Secondary, "Alias", "2000");
  Set(Secondary, "Printer", "LPT2");
  AddKey(Secondary, "Help", "F3");
}

void BuildSecondaryKeysOnly() { AddKey(Secondary, "Up", "Alt-U"); }

void BuildSecondaryColorDirOnly() {
  colorDirText[Secondary] = "BAT:GREEN";
  ParseColorDir(Secondary);
}

void BuildSecondaryFileCompletionOnly() { fileCompletionText[Secondary] = "CD:DIRS"; }

struct GoldenCase {
  std::string_view golden;
  void (*build)();
};

// clang-format off
constexpr GoldenCase goldenCases[] = {
  {"all_default.ini",                    BuildNothing},
  {"both_sections.ini",                  BuildBothSections},
  {"secondary_only_keys.ini",            BuildSecondaryKeysOnly},
  {"secondary_only_colordir.ini",        BuildSecondaryColorDirOnly},
  {"secondary_only_filecompletion.ini",  BuildSecondaryFileCompletionOnly},
};
// clang-format on

class IniWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshModel();
    StartBackupRun();
    ResetFileFaults();
  }
  void TearDown() override { ResetFileFaults(); }

  void Save() {
    const std::optional<IoFailure> failure = WriteIniFile(path_);
    ASSERT_FALSE(failure.has_value()) << failure->Report();
  }
  void Load() {
    FreshModel();
    const std::optional<IoFailure> failure = ReadIniFile(path_);
    ASSERT_FALSE(failure.has_value()) << failure->Report();
  }

  // Loads the fixture, saves, and compares with the golden file; then once more from the
  // saved file, which must come out the same.
  void ExpectSavedAs(std::string_view fixture, std::string_view golden) {
    WriteBytes(path_, ReadBytes(FixturePath(fixture)));
    const std::string saved = ReadBytes(FixturePath(golden));
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      Load();
      Save();
      EXPECT_TRUE(SameBytes(ReadBytes(path_), saved));
    }
  }

  ScratchDirectory scratch_;
  std::string path_ = scratch_ / "4dos.ini";
};

TEST_F(IniWriter, WritesTheGoldenFileOfEachModel) {
  for (const GoldenCase& c : goldenCases) {
    SCOPED_TRACE(c.golden);
    FreshModel();
    c.build();
    Save();
    EXPECT_TRUE(SameBytes(ReadBytes(path_), ReadBytes(FixturePath(c.golden))));
  }
}

TEST_F(IniWriter, WritesAFileItReadAsTheSameBytes) {
  for (const GoldenCase& c : goldenCases) {
    SCOPED_TRACE(c.golden);
    const std::string golden = ReadBytes(FixturePath(c.golden));
    WriteBytes(path_, golden);
    Load();
    Save();
    EXPECT_TRUE(SameBytes(ReadBytes(path_), golden));
  }
}

TEST_F(IniWriter, KeepsAnOldLayoutTextLineAsTheShellReadsIt) {
  ExpectSavedAs("old_text_layout.ini", "old_text_layout_saved.ini");
}

// Names of older shells, which 4DOS refuses now, stay as they were written.
TEST_F(IniWriter, KeepsTheOldNamesOfDirectivesAsWritten) {
  ExpectSavedAs("directive_names.ini", "directive_names_saved.ini");
}

TEST_F(IniWriter, KeepsUnknownNamesAfterTheirSectionAndSkippedSectionsAtTheEnd) {
  ExpectSavedAs("kept_lines.ini", "kept_lines_saved.ini");
}

// Stated defaults in both sections; refused and empty values state nothing; a long value
// whole.
TEST_F(IniWriter, WritesStatedValuesEvenWhenTheyAreTheDefault) {
  ExpectSavedAs("stated_values.ini", "stated_values_saved.ini");
}

TEST_F(IniWriter, LeavesOutAResetValueThatStatedItsDefault) {
  WriteBytes(path_, ReadBytes(FixturePath("stated_values.ini")));
  Load();
  ResetValue(Primary, NumberOf("EvalMax"));
  ResetValue(Primary, NumberOf("Swapping"));
  ResetSectionValues(Secondary);
  Save();
  // The lines the shell refuses stay as they were written.
  EXPECT_EQ(ReadBytes(path_),
            "Alias = 2000                                 ; Size of alias list\r\n"
            "BrightBG = No                                ; Bright background colors\r\n"
            "Win95LFN = Yes                               ; Disable long filename support\r\n"
            "Alias = 20x0\r\n"
            "History = +640\r\n");
}

// A line the shell stops at, longer than it reads, cannot be kept: the load says so, and a
// save writes neither it nor a cut form of it.
TEST_F(IniWriter, WritesNoLineLongerThanTheShellReads) {
  const std::string path(505, 'p');
  const std::string region(505, '7');
  WriteBytes(path_, "UMBLoad = " + region + "\r\nHelpPath=" + path + "\r\nHistory = 2048\r\n");
  Load();
  EXPECT_EQ(LastLoadNotKept().count, 2);
  Save();
  EXPECT_EQ(ReadBytes(path_),
            "History = 2048                               ; Size of history list\r\n");
}

TEST_F(IniWriter, WritesNothingForEmptyColourValues) {
  WriteBytes(path_, ReadBytes(FixturePath("empty_colour_values.ini")));
  Load();
  Save();
  EXPECT_EQ(ReadBytes(path_), "");
}

TEST_F(IniWriter, DropsCommentsAndHeadersAndWritesStatedValuesInDirectiveOrderThenKeptLines) {
  WriteBytes(path_,
             "; my settings\r\n[Primary]\r\n\r\nHistory = 1024\r\nUnknownThing = 5\r\n"
             "Alias = 2000\r\nEnvironment = 4096\r\n4StartPath = c:\\4dos\r\n");
  Load();
  Save();
  // History and 4StartPath state their defaults: the shell's own may differ.
  EXPECT_EQ(ReadBytes(path_),
            "4StartPath = c:\\4dos\r\n"
            "Alias = 2000                                 ; Size of alias list\r\n"
            "Environment = 4096                           ; Size of environment\r\n"
            "History = 1024                               ; Size of history list\r\n"
            "UnknownThing = 5\r\n");
}

TEST_F(IniWriter, KeepsTheFileAsItWasLoadedInTheBackupAfterEverySaveOfTheRun) {
  const std::string original = "History = 4096\r\n; a comment\r\n";
  WriteBytes(path_, original);
  Load();
  Save();
  const std::string first = ReadBytes(path_);
  EXPECT_EQ(ReadBytes(scratch_.backup()), original);
  Set(Primary, "Alias", "2000");
  Save();
  Save();
  EXPECT_NE(ReadBytes(path_), first);
  EXPECT_EQ(ReadBytes(scratch_.backup()), original);
  EXPECT_EQ(scratch_.Listing(), "4dos.ini 4dosini.bak ");
  Load();  // a new run
  Save();
  EXPECT_NE(ReadBytes(scratch_.backup()), original);
}

TEST_F(IniWriter, PutsTheBackupOfAHostPathBesideTheFileWhenNoDriveCIsSet) {
  unsetenv("ZEL_DRIVE_C");
  std::filesystem::create_directory(scratch_ / "dos");
  const std::string ini = scratch_ / "dos/my.ini";
  for (std::string_view existing : {"", "4DOSINI.BAK"}) {
    SCOPED_TRACE(existing);
    WriteBytes(ini, "History = 4096\r\n");
    const std::string backup =
        scratch_ / ("dos/" + std::string(existing.empty() ? "4dosini.bak" : existing));
    if (!existing.empty()) {
      std::filesystem::rename(scratch_ / "dos/4dosini.bak", backup);  // an emulator's upper case
    }
    EXPECT_EQ(BackupPathFor(ini), backup);
    StartBackupRun();
    ASSERT_FALSE(WriteIniFile(ini).has_value());
    EXPECT_EQ(ReadBytes(backup), "History = 4096\r\n");
  }
  EXPECT_EQ(scratch_.Listing(), "dos ");
  EXPECT_EQ(BackupPathFor("c:\\4dos\\4dos.ini"), "c:\\4dosini.bak");  // a DOS path
  setenv("ZEL_DRIVE_C", scratch_.path().c_str(), 1);
  EXPECT_EQ(BackupPathFor(ini), "c:\\4dosini.bak");
}

TEST_F(IniWriter, ClearsModifiedAndRestoresTheCurrentSection) {
  BuildBothSections();
  currentSection = Secondary;
  modified = true;
  Save();
  EXPECT_FALSE(modified);
  EXPECT_EQ(currentSection, Secondary);
}

// A ColorDir table whose canonical text has the length: groups of thirteen extensions (55
// characters each), then one group of 4 to 6 ("A:7;" to "ABC:7;").
void BuildColorDirOfLength(int section, size_t length) {
  std::string text;
  while (text.size() + 55 + 4 <= length) {
    text += "ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC:15;";
  }
  ASSERT_LE(length - text.size(), 6u);
  text += std::string(length - text.size() - 3, 'A') + ":7;";
  colorDirText[section] = text;
  ParseColorDir(section);
  BuildColorDir(section);
  ASSERT_EQ(colorDirText[section].size(), length);
}

struct LongLineCase {
  int section;
  std::string_view directive;
  size_t textLength;
  size_t lineLength;  // 0: the shell reads it
};
// clang-format off
constexpr LongLineCase longLineCases[] = {
  {Primary,   "ColorDir",       500, 0},    // "ColorDir = " and 500: 511 characters
  {Primary,   "ColorDir",       501, 512},
  {Secondary, "ColorDir",       1324, 1335},
  {Primary,   "FileCompletion", 494, 0},    // "FileCompletion = " and 494: 511 characters
  {Secondary, "FileCompletion", 495, 512},
  {Primary,   "FileCompletion", 1048, 1065},
};
// clang-format on

TEST_F(IniWriter, RefusesALineLongerThanTheShellReadsAndTouchesNoFile) {
  for (const LongLineCase& c : longLineCases) {
    SCOPED_TRACE(testing::Message() << c.directive << " " << c.textLength);
    FreshModel();
    const std::string original = "History = 4096\r\n; a comment\r\n";
    WriteBytes(path_, original);
    std::filesystem::remove(scratch_.backup());
    if (c.directive == "ColorDir") {
      BuildColorDirOfLength(c.section, c.textLength);
    } else {
      fileCompletionText[c.section] = std::string(c.textLength, 'X');
    }
    currentSection = Secondary;
    modified = true;
    const std::optional<LongLine> line = FindLongLine();
    const std::optional<IoFailure> failure = WriteIniFile(path_);
    EXPECT_EQ(currentSection, Secondary);
    if (c.lineLength == 0) {
      EXPECT_FALSE(line.has_value());
      EXPECT_FALSE(failure.has_value());
      EXPECT_FALSE(modified);
      continue;
    }
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->name, c.directive);
    EXPECT_EQ(line->section, c.section);
    EXPECT_EQ(line->length, c.lineLength);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(ReadBytes(path_), original);
    EXPECT_FALSE(std::filesystem::exists(scratch_.backup()));
    EXPECT_TRUE(modified);
  }
}

// The shell's table takes 60 keys of the file, 64 after ClearKeyMap, and a secondary
// shell's table holds the primary's keys too: a save with more is refused before anything is
// touched; free rows and a key bound again in its group count for nothing.
TEST_F(IniWriter, RefusesMoreKeysThanTheShellsTableTakes) {
  struct Case {
    int section;
    bool clearPrimary, clearSecondary;
    int primaryKeys;  // distinct keys in [Primary]; the rest go to the section
    int limit;
  };
  const Case cases[] = {
      {Primary,   false, false, 0,  60},
      {Primary,   true,  false, 0,  64},
      {Secondary, false, false, 0,  60},
      {Secondary, false, false, 30, 60},
      {Secondary, false, true,  30, 64},
      {Secondary, true,  false, 30, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.section << c.clearPrimary << c.clearSecondary);
    FreshModel();
    const std::string original = "History = 4096\r\n";
    WriteBytes(path_, original);
    std::filesystem::remove(scratch_.backup());
    Set(Primary, "ClearKeyMap", c.clearPrimary ? "On" : "Off");
    Set(Secondary, "ClearKeyMap", c.clearSecondary ? "On" : "Off");
    AppendAssignment(keyLists[c.section], EmptyKeySlot, "");
    for (int i = 1; i <= c.primaryKeys; ++i) {
      AddKey(Primary, "Help", "@" + std::to_string(i));
    }
    const int own = c.section == Secondary && c.clearSecondary ? c.limit : c.limit - c.primaryKeys;
    for (int i = 1; i <= own; ++i) {
      AddKey(c.section, "Help", "@" + std::to_string(100 + i));
      if (i <= 5) {
        AddKey(c.section, "AddFile", "@" + std::to_string(100 + i));  // the same key again
      }
    }
    EXPECT_FALSE(FindKeyOverflow().has_value());
    AddKey(c.section, "Help", "F4");
    modified = true;
    const std::optional<KeyOverflow> overflow = FindKeyOverflow();
    ASSERT_TRUE(overflow.has_value());
    EXPECT_EQ(overflow->section, c.section);
    EXPECT_EQ(overflow->count, c.limit + 1);
    EXPECT_EQ(overflow->limit, c.limit);
    EXPECT_TRUE(WriteIniFile(path_).has_value());
    EXPECT_EQ(ReadBytes(path_), original);
    EXPECT_FALSE(std::filesystem::exists(scratch_.backup()));
    EXPECT_TRUE(modified);
  }
}

std::vector<std::string> shownTexts;

TEST_F(IniWriter, ShowsSavingOnTheBottomLine) {
  shownTexts.clear();
  SetIniScreenWriter([](int column, int row, std::string_view text, uint8_t attribute) {
    shownTexts.push_back(std::to_string(column) + "," + std::to_string(row) + "," +
                         std::to_string(attribute) + ":" + std::string(text));
  });
  Save();
  SetIniScreenWriter(nullptr);
  EXPECT_EQ(shownTexts,
            std::vector<std::string>{"17,50,46:                  Saving...                   "});
}

TEST_F(IniWriter, SkipsTheBackupWhenTheFileIsGone) {
  WriteBytes(scratch_.backup(), "older backup");
  BuildBothSections();
  Save();
  EXPECT_EQ(ReadBytes(scratch_.backup()), "older backup");
  EXPECT_TRUE(SameBytes(ReadBytes(path_), ReadBytes(FixturePath("both_sections.ini"))));
}

TEST_F(IniWriter, ReplacesTheTargetOfASymbolicLinkAndKeepsItsPermissions) {
  std::filesystem::create_directory(scratch_ / "real");
  const std::string target = scratch_ / "real/4dos.ini";
  WriteBytes(target, "History = 4096\r\n");
  chmod(target.c_str(), 0604);
  std::filesystem::create_symlink("real/4dos.ini", path_);
  Load();
  Save();
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  EXPECT_EQ(ReadBytes(target),
            "History = 4096                               ; Size of history list\r\n");
  EXPECT_EQ(ReadBytes(scratch_.backup()), "History = 4096\r\n");
  struct stat st;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(scratch_.Listing(), "4dos.ini 4dosini.bak real ");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch_ / "real"),
                          std::filesystem::directory_iterator()),
            1);
}

constexpr FileOperation allOperations[] = {
    FileOperation::Open, FileOperation::Create, FileOperation::Read,   FileOperation::Write,
    FileOperation::Sync, FileOperation::Close,  FileOperation::Rename,
};

TEST_F(IniWriter, LeavesEveryFileAsItWasWhenAnyOperationOfTheSaveFails) {
  const std::string oldIni = "History = 4096\r\nBackspace = F2\r\n";
  const std::string oldBackup = "older backup";
  const std::string expected = ReadBytes(FixturePath("both_sections.ini"));
  int counts[FileOperationKinds] = {};
  {
    ScratchDirectory probe;
    WriteBytes(probe / "4dos.ini", oldIni);
    FreshModel();
    StartBackupRun();
    BuildBothSections();
    ResetFileFaults();
    ASSERT_FALSE(WriteIniFile(probe / "4dos.ini").has_value());
    for (FileOperation op : allOperations) {
      counts[static_cast<int>(op)] = FileOperationCount(op);
    }
  }
  setenv("ZEL_DRIVE_C", scratch_.path().c_str(), 1);
  int failurePoints = 0;
  for (FileOperation op : allOperations) {
    const int kind = static_cast<int>(op);
    EXPECT_GT(counts[kind], 0) << "operation kind " << kind << " never happens";
    for (int nth = 1; nth <= counts[kind]; ++nth) {
      SCOPED_TRACE("operation kind " + std::to_string(kind) + ", attempt " + std::to_string(nth));
      ++failurePoints;
      WriteBytes(path_, oldIni);
      WriteBytes(scratch_.backup(), oldBackup);
      FreshModel();
      StartBackupRun();
      BuildBothSections();
      modified = true;
      currentSection = Secondary;
      ResetFileFaults();
      ArmFileFault(op, nth, EIO);
      const std::optional<IoFailure> failure = WriteIniFile(path_);
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->error, EIO);
      EXPECT_EQ(ReadBytes(path_), oldIni);
      const std::string backup = ReadBytes(scratch_.backup());
      EXPECT_TRUE(backup == oldBackup || backup == oldIni) << backup;
      EXPECT_EQ(scratch_.Listing(), "4dos.ini 4dosini.bak ");
      EXPECT_TRUE(modified);
      EXPECT_EQ(currentSection, Secondary);

      ResetFileFaults();
      ASSERT_FALSE(WriteIniFile(path_).has_value());  // the cause is gone
      EXPECT_TRUE(SameBytes(ReadBytes(path_), expected));
      EXPECT_EQ(ReadBytes(scratch_.backup()), oldIni);
      EXPECT_FALSE(modified);
    }
  }
  EXPECT_GE(failurePoints, 20);
  RecordProperty("failure_points", failurePoints);
}

// A small tmpfs mounted for a test when the process may mount one.
class SmallFilesystem {
 public:
  SmallFilesystem(const std::string& where, std::string_view options) : where_(where) {
    std::filesystem::create_directory(where_);
    mounted_ = geteuid() == 0 &&
               mount("tmpfs", where_.c_str(), "tmpfs", 0, std::string(options).c_str()) == 0;
  }
  ~SmallFilesystem() {
    if (mounted_) {
      umount2(where_.c_str(), MNT_DETACH);
    }
  }
  bool mounted() const { return mounted_; }
  bool MakeReadOnly() {
    return mount("tmpfs", where_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  std::string where_;
  bool mounted_ = false;
};

// Makes the directory unwritable: a read-only mount when running as root (which ignores
// permission bits), else the permission bits.
class ReadOnlyDirectory {
 public:
  explicit ReadOnlyDirectory(const std::string& where)
      : where_(where), filesystem_(where, "size=1m") {}
  // Call after filling the directory.
  bool Apply() {
    if (filesystem_.mounted()) {
      return filesystem_.MakeReadOnly();
    }
    return geteuid() != 0 && chmod(where_.c_str(), 0555) == 0;
  }
  ~ReadOnlyDirectory() { chmod(where_.c_str(), 0755); }

 private:
  std::string where_;
  SmallFilesystem filesystem_;
};

// On a read-only file system the file may not be written: the save is refused before the
// backup, like any file the process may not write.
TEST_F(IniWriter, RefusesAFileOnAReadOnlyFileSystem) {
  const std::string directory = scratch_ / "locked";
  SmallFilesystem locked(directory, "size=1m");
  if (!locked.mounted()) {
    GTEST_SKIP() << "cannot mount a small filesystem here";
  }
  path_ = directory + "/4dos.ini";
  WriteBytes(path_, "History = 4096\r\n");
  ASSERT_TRUE(locked.MakeReadOnly());
  BuildBothSections();
  modified = true;
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->error, EROFS) << failure->Report();
  EXPECT_EQ(failure->pathGiven, path_);
  EXPECT_EQ(ReadBytes(path_), "History = 4096\r\n");
  EXPECT_FALSE(std::filesystem::exists(scratch_.backup()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_TRUE(modified);
}

TEST_F(IniWriter, FailsWithoutDamageWhenTheBackupCannotBeMade) {
  const std::string drive = scratch_ / "drive";
  ReadOnlyDirectory locked(drive);
  if (!locked.Apply()) {
    GTEST_SKIP() << "cannot make a read-only directory here";
  }
  setenv("ZEL_DRIVE_C", drive.c_str(), 1);
  WriteBytes(path_, "History = 4096\r\n");
  BuildBothSections();
  modified = true;
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  ASSERT_TRUE(failure.has_value());
  // No backup file existed to be written: what failed is the folder, and the report says so.
  EXPECT_EQ(failure->operation, "create");
  EXPECT_EQ(failure->pathGiven, drive);
  EXPECT_EQ(ReadBytes(path_), "History = 4096\r\n");
  EXPECT_TRUE(modified);
}

// Where the folder takes no temporary file but the file may be written, the file is written
// where it stands, after the backup: the same inode, its new length, nothing left beside it.
TEST_F(IniWriter, WritesInPlaceWhenTheFolderTakesNoTemporaryFile) {
  const std::string longer = "History = 4096\r\n" + std::string(5000, ';') + "\r\n";
  WriteBytes(path_, longer);
  chmod(path_.c_str(), 0640);
  struct stat before;
  ASSERT_EQ(stat(path_.c_str(), &before), 0);
  BuildBothSections();
  modified = true;
  ArmFileFault(FileOperation::Create, 2, EACCES);  // the backup's is the first
  Save();
  EXPECT_TRUE(SameBytes(ReadBytes(path_), ReadBytes(FixturePath("both_sections.ini"))));
  EXPECT_EQ(ReadBytes(scratch_.backup()), longer);
  EXPECT_EQ(FileOperationCount(FileOperation::Rename), 1);  // the backup's only
  EXPECT_GE(FileOperationCount(FileOperation::Sync), 2);
  struct stat after;
  ASSERT_EQ(stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(scratch_.Listing(), "4dos.ini 4dosini.bak ");
  EXPECT_FALSE(modified);
}

// A write that fails in place names the file, not its folder; the backup holds the file as
// it was, and the edits are kept for another try.
TEST_F(IniWriter, AFailedWriteInPlaceNamesTheFileAndLeavesTheBackup) {
  WriteBytes(path_, "History = 4096\r\n");
  BuildBothSections();
  modified = true;
  ArmFileFault(FileOperation::Create, 2, EPERM);
  ArmFileFault(FileOperation::Write, 3, ENOSPC);
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->operation, "write");
  EXPECT_EQ(failure->pathGiven, path_);
  EXPECT_EQ(failure->error, ENOSPC);
  EXPECT_EQ(ReadBytes(scratch_.backup()), "History = 4096\r\n");
  EXPECT_EQ(scratch_.Listing(), "4dos.ini 4dosini.bak ");
  EXPECT_TRUE(modified);
}

TEST_F(IniWriter, FailsWithoutDamageWhenTheDirectoryVanished) {
  const std::string directory = scratch_ / "gone";
  std::filesystem::create_directory(directory);
  path_ = directory + "/4dos.ini";
  WriteBytes(path_, "History = 4096\r\n");
  Load();
  std::filesystem::remove_all(directory);
  modified = true;
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->error, ENOENT);
  EXPECT_FALSE(std::filesystem::exists(scratch_.backup()));
  EXPECT_TRUE(modified);
}

TEST_F(IniWriter, FailsWithoutDamageOnAFullFilesystem) {
  const std::string directory = scratch_ / "full";
  SmallFilesystem small(directory, "size=16k");
  if (!small.mounted()) {
    GTEST_SKIP() << "cannot mount a small filesystem here";
  }
  path_ = directory + "/4dos.ini";
  WriteBytes(path_, "History = 4096\r\n");
  {
    // Fill every remaining block.
    std::ofstream filler(directory + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) {
    }
  }
  BuildBothSections();
  modified = true;
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->error, ENOSPC) << failure->Report();
  EXPECT_EQ(ReadBytes(path_), "History = 4096\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory),
                          std::filesystem::directory_iterator()),
            2);
  EXPECT_TRUE(modified);
  std::filesystem::remove(directory + "/filler");
  ASSERT_FALSE(WriteIniFile(path_).has_value());  // room again
  EXPECT_TRUE(SameBytes(ReadBytes(path_), ReadBytes(FixturePath("both_sections.ini"))));
}

}  // namespace
}  // namespace zel
