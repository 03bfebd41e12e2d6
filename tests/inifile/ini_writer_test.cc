// Writing INI files: golden files byte for byte, round trips, the backup, and saves that
// fail at every file operation or for real, which must leave every file as it was.
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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

// The directives of the newer shell as settings, in their rows' order, keys after them; a
// refused line states nothing, so the unset MaxLoadAddress of [Secondary] writes no line.
TEST_F(IniWriter, WritesTheNewerDirectivesUnderTheirOwnNames) {
  ExpectSavedAs("newer_directives.ini", "newer_directives_saved.ini");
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

// What the shell read as its primary shell alone stays so: a line of [Primary] the shell
// refuses goes under a [Primary] header, which a secondary shell skips, and a value a
// [Primary] line gave over a global line leaves the secondary shell the global one, which the
// save states in [Secondary] (as the 4DOS 7.50 shell read these files).
TEST_F(IniWriter, KeepsWhatOnlyThePrimaryShellReadAwayFromTheSecondary) {
  WriteBytes(path_,
             "CursorIns = 50\r\n[Primary]\r\nCursorIns = 100\r\nDRSets = Maybe\r\n"
             "[Secondary]\r\nAlias = 2000\r\n");
  Load();
  Save();
  EXPECT_EQ(ReadBytes(path_),
            "CursorIns = 100                              ; Cursor shape in insert mode\r\n"
            "[Primary]\r\n"
            "DRSets = Maybe\r\n"
            "[Secondary]\r\n"
            "Alias = 2000                                 ; Size of alias list\r\n"
            "CursorIns = 50                               ; Cursor shape in insert mode\r\n");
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

TEST_F(IniWriter, NamesEveryBackupAfterItsOwnFile) {
  struct Case {
    std::string_view given, backup;
  };
  const Case cases[] = {
      {"c:\\4dos\\4dos.ini", "c:\\4dosini.bak"   },
      {"c:\\4dos\\alt.ini",  "c:\\altini.bak"    },
      {"C:\\4DOS\\4DOS.INI", "c:\\4DOSINI.bak"   },
      {"d:m.ini",            "c:\\mini.bak"      },
      {"c:\\cfg\\noext",     "c:\\noext.bak"     },
      {"/etc/4dos/m.ini",    "/etc/4dos/mini.bak"},
      {"h.ini",              "hini.bak"          },
      {"/a.b/.hidden",       "/a.b/.hidden.bak"  },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(BackupPathFor(c.given), c.backup);
  }
}

// Two INI files in one folder keep two backups, beside them even when drive C is set, in
// any case of their letters that is already there; each keeps its file's mode.
TEST_F(IniWriter, KeepsABackupForEveryFileBesideItWithItsMode) {
  std::filesystem::create_directory(scratch_ / "dos");
  const std::string m = scratch_ / "dos/m.ini";
  const std::string h = scratch_ / "dos/h.ini";
  WriteBytes(m, "History = 4096\r\n");
  WriteBytes(h, "Alias = 2048\r\n");
  chmod(m.c_str(), 0640);
  WriteBytes(scratch_ / "dos/HINI.BAK", "an emulator's upper case");
  for (const std::string& ini : {m, h}) {
    StartBackupRun();
    ASSERT_FALSE(WriteIniFile(ini).has_value());
  }
  EXPECT_EQ(ReadBytes(scratch_ / "dos/mini.bak"), "History = 4096\r\n");
  EXPECT_EQ(ReadBytes(scratch_ / "dos/HINI.BAK"), "Alias = 2048\r\n");
  struct stat st;
  ASSERT_EQ(stat((scratch_ / "dos/mini.bak").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Listing(scratch_ / "dos"), "HINI.BAK h.ini m.ini mini.bak ");
  EXPECT_EQ(scratch_.Listing(), "dos ");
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

// A save the shell's string area could not take is refused before anything is touched.
TEST_F(IniWriter, RefusesTextsThatOverflowTheShellsStringArea) {
  const std::string original = "History = 4096\r\n";
  WriteBytes(path_, original);
  Set(Secondary, "TreePath", std::string(86, 't'));
  modified = true;
  const std::optional<StringOverflow> overflow = FindStringOverflow();
  ASSERT_TRUE(overflow.has_value());
  EXPECT_EQ(overflow->section, Secondary);
  EXPECT_EQ(overflow->name, "TreePath");
  EXPECT_TRUE(WriteIniFile(path_).has_value());
  EXPECT_EQ(ReadBytes(path_), original);
  EXPECT_TRUE(modified);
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

// Fills every remaining block of the small file system with a file "filler".
void FillUp(const std::string& directory) {
  std::ofstream filler(directory + "/filler", std::ios::binary);
  const std::string block(4096, 'x');
  for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) {
  }
}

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
  setenv("ZEL_DRIVE_D", scratch_.path().c_str(), 1);
  path_ = "d:\\4dos.ini";
  WriteBytes(scratch_ / "4dos.ini", "History = 4096\r\n");
  BuildBothSections();
  modified = true;
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  unsetenv("ZEL_DRIVE_D");
  ASSERT_TRUE(failure.has_value());
  // No backup file existed to be written: what failed is the folder, and the report says so.
  EXPECT_EQ(failure->operation, "create");
  EXPECT_EQ(failure->pathGiven, drive);
  EXPECT_EQ(ReadBytes(scratch_ / "4dos.ini"), "History = 4096\r\n");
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
  // The first block had been written: the old content went back over it.
  EXPECT_EQ(failure->message, "No space left on device; the old file is back");
  EXPECT_EQ(ReadBytes(path_), "History = 4096\r\n");
}

// A file with a second name is written where it stands, so both names see the save; a
// reservation that fails (a full disk) leaves it as it was, before any byte changed.
TEST_F(IniWriter, KeepsHardLinksAndReservesTheRoomFirst) {
  const std::string other = scratch_ / "other.ini";
  WriteBytes(path_, "History = 4096\r\n");
  ASSERT_EQ(link(path_.c_str(), other.c_str()), 0);
  BuildBothSections();
  modified = true;
  ArmFileFault(FileOperation::Reserve, 1, ENOSPC);
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->error, ENOSPC);
  EXPECT_EQ(FileOperationCount(FileOperation::Write), 1);  // the backup's only
  EXPECT_EQ(ReadBytes(other), "History = 4096\r\n");
  Save();
  const std::string expected = ReadBytes(FixturePath("both_sections.ini"));
  EXPECT_TRUE(SameBytes(ReadBytes(path_), expected));
  EXPECT_TRUE(SameBytes(ReadBytes(other), expected));
  EXPECT_EQ(ReadBytes(scratch_.backup()), "History = 4096\r\n");
  EXPECT_EQ(scratch_.Listing(), "4dos.ini 4dosini.bak other.ini ");
}

// On a disk too full for the new content, the file written in place stays whole.
TEST_F(IniWriter, AFullDiskLeavesAFileWrittenInPlaceAsItWas) {
  const std::string directory = scratch_ / "full";
  SmallFilesystem small(directory, "size=64k");
  if (!small.mounted()) {
    GTEST_SKIP() << "cannot mount a small filesystem here";
  }
  path_ = directory + "/4dos.ini";
  const std::string old = "History = 4096\r\n";
  WriteBytes(path_, old);
  ASSERT_EQ(link(path_.c_str(), (directory + "/other.ini").c_str()), 0);
  setenv("ZEL_DRIVE_C", scratch_.path().c_str(), 1);
  FillUp(directory);
  for (int i = 0; i < 60; ++i) {
    AddKey(Primary, "Backspace", "Ctrl-H");  // several blocks of new content
  }
  modified = true;
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->error, ENOSPC) << failure->Report();
  EXPECT_EQ(ReadBytes(path_), old);
  EXPECT_TRUE(modified);
}

// A backup name that is a symbolic link or a second name of another file is replaced, its
// target left alone; a backup name that is a folder is refused before the file is touched.
TEST_F(IniWriter, ReplacesALinkAtTheBackupsNameAndRefusesAFolder) {
  const std::string victim = scratch_ / "victim";
  WriteBytes(victim, "not to be overwritten");
  for (bool symbolic : {true, false}) {
    WriteBytes(path_, "History = 4096\r\n");
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    std::filesystem::remove(scratch_.backup());
    if (symbolic) {
      std::filesystem::create_symlink(victim, scratch_.backup());
    } else {
      ASSERT_EQ(link(victim.c_str(), scratch_.backup().c_str()), 0);
    }
    StartBackupRun();
    Save();
    EXPECT_EQ(ReadBytes(victim), "not to be overwritten");
    EXPECT_FALSE(std::filesystem::is_symlink(scratch_.backup()));
    EXPECT_EQ(ReadBytes(scratch_.backup()), "History = 4096\r\n");
  }
  std::filesystem::remove(scratch_.backup());
  std::filesystem::create_directory(scratch_.backup());
  const std::string before = ReadBytes(path_);
  StartBackupRun();
  Set(Primary, "Alias", "2000");
  modified = true;
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->error, EISDIR);
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_TRUE(modified);
}

// An ACL and the other extended attributes go to the new file and to the backup, and the
// mode's group bits stay the ACL's mask.
TEST_F(IniWriter, KeepsExtendedAttributesAndTheAclOnTheFileAndTheBackup) {
  WriteBytes(path_, "History = 4096\r\n");
  chmod(path_.c_str(), 0640);
  // version 2; user::rw- user:nobody:rw- group::r-- mask::rw- other::---
  const uint32_t acl[] = {2,          0x00060001, 0xffffffff, 0x00060002, 65534,     0x00040004,
                          0xffffffff, 0x00060010, 0xffffffff, 0x00000020, 0xffffffff};
  const std::string aclBytes(reinterpret_cast<const char*>(acl), sizeof acl);
  if (setxattr(path_.c_str(), "system.posix_acl_access", aclBytes.data(), aclBytes.size(), 0) !=
          0 ||
      setxattr(path_.c_str(), "user.origin", "dosbox", 6, 0) != 0) {
    GTEST_SKIP() << "no ACLs or user attributes here";
  }
  struct stat before;
  ASSERT_EQ(stat(path_.c_str(), &before), 0);
  BuildBothSections();
  Save();
  for (const std::string& file : {path_, scratch_.backup()}) {
    SCOPED_TRACE(file);
    std::string value(256, '\0');
    const ssize_t n = getxattr(file.c_str(), "system.posix_acl_access", value.data(), value.size());
    ASSERT_GT(n, 0);
    value.resize(static_cast<size_t>(n));
    EXPECT_EQ(value, aclBytes);
    char origin[16] = {};
    EXPECT_EQ(getxattr(file.c_str(), "user.origin", origin, sizeof origin), 6);
    EXPECT_STREQ(origin, "dosbox");
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, before.st_mode & 07777);
  }
  struct stat after;
  ASSERT_EQ(stat(path_.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file: the attributes were carried over
}

// The temporary name keeps within the folder's limit by shortening the file's name in it, so
// a name of 250 bytes is saved; temporary files of processes that are gone are removed.
TEST_F(IniWriter, SavesALongNameAndRemovesStaleTemporaryFiles) {
  EXPECT_EQ(TemporaryName("4dos.ini", 42, 7, 255), ".4dos.ini.zel-42-7");
  const std::string longest(255, 'n');
  EXPECT_LE(TemporaryName(longest, 4194304, 4294967295u, 255).size(), 255u);
  path_ = scratch_ / std::string(250, 'n');
  WriteBytes(path_, "History = 4096\r\n");
  Load();
  Save();
  EXPECT_EQ(ReadBytes(path_),
            "History = 4096                               ; Size of history list\r\n");

  const pid_t gone = fork();
  if (gone == 0) {
    _exit(0);
  }
  waitpid(gone, nullptr, 0);
  path_ = scratch_ / "4dos.ini";
  WriteBytes(path_, "History = 4096\r\n");
  const std::string stale = scratch_ / TemporaryName("4dos.ini", gone, 3, 255);
  const std::string live = scratch_ / TemporaryName("4dos.ini", 1, 3, 255);
  const std::string other = scratch_ / TemporaryName("m.ini", gone, 3, 255);
  for (const std::string& file : {stale, live, other}) {
    WriteBytes(file, std::string(1000, 'x'));
  }
  Load();
  Save();
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(live));   // its process may still finish it
  EXPECT_TRUE(std::filesystem::exists(other));  // another file's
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
  FillUp(directory);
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
