// The command line, the start-up sequence with its file checks, and the exit path.
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "inifile/ini_file.h"
#include "inifile/layout_save.h"
#include "model/kept_lines.h"
#include "shell/save_quit.h"
#include "shell_fixture.h"

namespace zel {
namespace {

// The command line of a program given these arguments after its name; its path points into
// them.
CommandLine ParsedCommandLine(std::vector<std::string>& arguments) {
  // The null takes the place of the program's name, so the arguments start at index 1 and argc
  // counts it: {"a.ini"} gives an argc of 2. The tests that use this helper rest on the parser
  // never reading argv[0] as text.
  std::vector<char*> argv{nullptr};
  for (std::string& a : arguments) {
    // No copy is made: the pointers lead into the caller's strings. The caller must therefore keep
    // the vector alive and unchanged for as long as it uses the returned path.
    argv.push_back(a.data());
  }
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

using StartUpTest = ShellTest;

TEST_F(StartUpTest, WithoutAnArgumentEditsTheDefaultFileUnderDriveCCreatingNothing) {
  std::filesystem::create_directory(directory_ / "4DOS");  // names are matched case-blind
  // An empty path selects the default file. Its directory was made above but the file was not,
  // which start-up accepts as a new file. The next test leaves the directory out and gets an
  // error.
  StartUp("");
  EXPECT_EQ(iniPath, "c:\\4dos\\4dos.ini");
  EXPECT_FALSE(std::filesystem::exists(directory_ / "4DOS" / "4dos.ini"));  // the save creates it
  EXPECT_TRUE(IniFileIsNew());
  EXPECT_TRUE(console_.fullScreen());
  EXPECT_FALSE(modified);
  EXPECT_EQ(currentSection, Primary);
}

TEST_F(StartUpTest, ADefaultPathThatCannotBeCreatedEndsWithTheErrorAndAHint) {
  try {
    StartUp("");
    // Reached when StartUp returns instead of throwing. The harness turns the end of the process
    // into a ProcessEnded exception, which carries the exit status and what was printed.
    FAIL() << "start-up went on";
  } catch (const ProcessEnded& ended) {
    EXPECT_EQ(ended.status, ENOENT);
    EXPECT_EQ(ended.toStdout, "");
    EXPECT_NE(ended.toStderr.find("c:\\4dos\\4dos.ini"), std::string::npos) << ended.toStderr;
    EXPECT_NE(ended.toStderr.find("ZEL_DRIVE_C"), std::string::npos) << ended.toStderr;
    EXPECT_NE(ended.toStderr.find("argument"), std::string::npos) << ended.toStderr;
    // The first newline is also the last character, so the message is one whole line. An empty
    // text would pass as well, since both sides would then be npos, but the searches above rule
    // that out.
    EXPECT_EQ(ended.toStderr.find('\n'), ended.toStderr.size() - 1) << "one line";
    EXPECT_FALSE(console_.fullScreen());
  }
}

struct UnusablePathCase {
  std::string name;  // under the test's directory
  // The errno value that the program passes on as its exit status.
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
    FreshProcess();
    try {
      StartUp(path);
      // Unlike FAIL, this does not leave the test, so the directory is still checked below and the
      // next case still runs.
      ADD_FAILURE() << "start-up went on";
    } catch (const ProcessEnded& ended) {
      EXPECT_EQ(ended.status, c.status);
      EXPECT_NE(ended.toStderr.find(path), std::string::npos) << ended.toStderr;
      // The hint about the drive variable belongs to the default path. An error on a path the user
      // typed must not carry it.
      EXPECT_EQ(ended.toStderr.find("ZEL_DRIVE_C"), std::string::npos) << ended.toStderr;
      EXPECT_FALSE(console_.fullScreen());
    }
    // Stands after the try block so that it runs whichever way start-up went. It would reveal a
    // file made under the given name, under a shortened one, or as a backup.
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
  // For this directive the catalogue's two limits hold the pair of colours and not a range: "15 on
  // 1" puts 15 into the minimum and 1 into the maximum. Code that expects the minimum to be the
  // smaller must leave this entry out.
  EXPECT_EQ(catalogue.minValue[95], 15);
  EXPECT_EQ(catalogue.maxValue[95], 1);
  // The first main screen, with the loaded value in the group colour.
  Run("");
  // Row 10 of the group is drawn four rows lower, on screen row 14. Six columns are read for a
  // four-digit number, so the two blanks after it are checked too.
  EXPECT_EQ(console_.Text(27, 14, 6), "2048  ");
  // The unary plus promotes the attribute to int, so a failure message shows a number and not a
  // character.
  EXPECT_EQ(+console_.AttributeAt(27, 14), 13);
}

// Lines past the store of kept lines are named before the main screen, unless a save keeps
// the layout, which writes them as they are.
TEST_F(StartUpTest, NamesTheLinesPastTheTablesUnlessTheLayoutIsKept) {
  std::string file = "History=2048\r\n";
  // The names differ, so no line can count as a repeat of another, and the store is exceeded by
  // ten lines.
  for (int i = 0; i < MaxKeptLines + 10; ++i) {
    file += "Unknown" + std::to_string(i) + " = 1\r\n";
  }
  // No key was pushed, so waiting for one throws. The exception thus proves that start-up stopped
  // at the message before it reached its end.
  EXPECT_THROW(StartOn(file), KeyScriptEnded);  // the message waits for a key
  bool named = false;
  // The test does not fix the row of the message; finding it on any one of the rows is enough.
  for (int row = 1; row <= 50; ++row) {
    named = named || console_.Row(row).find("Past zel's limits, not kept") != std::string::npos;
  }
  EXPECT_TRUE(named);
  SetKeepLayout(true);
  // The same file again, still without a key to read: had the message come up, this would throw as
  // above.
  EXPECT_NO_THROW(StartOn(file));
  EXPECT_EQ(ValueOf(Primary, 10), "2048");
}

// A file given by mistake: the question comes before the main screen, names the file and
// the reason; "n" and Esc end with status 1 and leave the file as it was, "y" edits it.
TEST_F(StartUpTest, AFileThatIsNoIniFileIsEditedOnlyWhenTheUserSaysSo) {
  using namespace std::string_literals;
  const std::filesystem::path file = directory_ / "ls-copy";
  // The s suffix keeps the NUL bytes; as a plain C string the text would end after seven
  // characters. The literal is split after \x7f because the E that follows is a hex digit and
  // would be read as part of the escape.
  const std::string bytes =
      "\x7f"
      "ELF\x02\x01\x01\0\0\0\r\nHistory=2048\r\n"s;
  struct Case {
    std::string_view keys;
    int status;  // -1: start-up goes on
  };
  // A capital N counts as n. In the last case "a" and Enter are no answers: the question stays
  // until y is pressed.
  for (const Case& c : {
           Case{"n",         1 },
           Case{"Esc",       1 },
           Case{"N",         1 },
           Case{"a Enter y", -1}
  }) {
    SCOPED_TRACE(c.keys);
    FreshProcess();
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before StartUp opens it.
    std::ofstream(file, std::ios::binary) << bytes;
    // The keys must be queued before StartUp, which reads the answer while it runs.
    console_.Push(Keys(c.keys));
    try {
      StartUp(file.string());
      // Together with the catch block this checks both directions: going on fails where a status
      // was expected, and ending fails where -1 stands, since the status then differs from it.
      EXPECT_EQ(c.status, -1) << "start-up went on";
    } catch (const ProcessEnded& ended) {
      EXPECT_EQ(ended.status, c.status);
      EXPECT_EQ(ended.toStdout, "");
      EXPECT_FALSE(console_.fullScreen());
    }
    // The question used up every key, so none was left over to act on the main screen.
    EXPECT_EQ(console_.KeysLeft(), 0u);
    // The question as it stood while the program waited for the answer.
    const auto asked = [this](int column, int row, int length) {
      std::string text;
      for (int i = 0; i < length; ++i) {
        text += static_cast<char>(console_.shown().At(column + i, row).character);
      }
      return text;
    };
    constexpr std::string_view Sentence =
        "ls-copy does not look like a 4DOS.INI file: it contains NUL bytes.";
    // The sentence has 66 characters and fills columns 6 to 71. One more column is read, and its
    // blank shows that nothing follows.
    EXPECT_EQ(asked(6, 24, static_cast<int>(Sentence.size()) + 1), std::string(Sentence) + " ");
    EXPECT_EQ(asked(6, 26, 22), "Edit it anyway? (y/n) ");
    EXPECT_EQ(+console_.shown().At(6, 24).attribute, 14);
    EXPECT_EQ(Contents(file), bytes);
    // Holds for "y" as well: agreeing to edit makes no backup, because nothing has been saved yet.
    EXPECT_EQ(std::filesystem::exists(BackupFile()), false);
    if (c.status == -1) {
      EXPECT_EQ(ValueOf(Primary, 10), "2048");
      EXPECT_EQ(console_.Text(6, 3, 25), "Initialization Directives");
    }
  }
}

// A file name too long for one line with the sentence: the sentence is wrapped over two rows
// of the window, and a name too long even for two is shortened from its front.
TEST_F(StartUpTest, TheQuestionAboutALongFileNameFitsItsWindow) {
  const auto asked = [this](int row) {
    std::string text;
    // Reads 72 columns, so index i in the result is column 5 + i: indexes 1 to 69 are the text
    // area, and index 71 is the frame at column 76.
    for (int column = 5; column <= 76; ++column) {
      text += static_cast<char>(console_.shown().At(column, row).character);
    }
    return text;
  };
  struct NameCase {
    std::string name;
    std::string first, second;  // the rows of the sentence, columns 6..74
  };
  // With ".ini" the name has 44 characters, and " does not look like a" brings the row to 65. The
  // next word with its blank needs 9 more, which passes the 69 available, so the row breaks before
  // it.
  const std::string longName(40, 'n');
  // A name of 104 characters. Two rows hold 138, and the sentence after the name takes 59, which
  // leaves 79: three dots and the last 76 characters of the name. So 28 of the 60 a's are dropped,
  // and both rows are full.
  const std::string tooLong = std::string(60, 'a') + std::string(40, 'z') + ".ini";
  const NameCase cases[] = {
      {longName + ".ini", longName + ".ini does not look like a",
       "4DOS.INI file: it contains NUL bytes."                                                },
 // Cut where no blank is: the name runs on into the second row.
      { tooLong, "..." + std::string(32, 'a') + std::string(34, 'z'),
       std::string(6, 'z') + ".ini does not look like a 4DOS.INI file: it contains NUL bytes."},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreshProcess();
    const std::filesystem::path file = directory_ / c.name;
    // The length is given because a string built from the bare literal would end at the first NUL
    // and be empty.
    std::ofstream(file, std::ios::binary) << std::string("\0\0\0", 3);
    console_.Push(Keys("n"));
    EXPECT_THROW(StartUp(file.string()), ProcessEnded);
    const std::string first = asked(24), second = asked(25);
    // The expected text is filled with blanks to the full 69 columns, so leftovers from a longer
    // text would be noticed.
    EXPECT_EQ(first.substr(1, 69), c.first + std::string(69 - c.first.size(), ' '));
    EXPECT_EQ(second.substr(1, 69), c.second + std::string(69 - c.second.size(), ' '));
    EXPECT_EQ(first[71], static_cast<char>(glyph::DoubleVertical));  // the frame stays whole
    EXPECT_EQ(asked(26).substr(1, 21), "Edit it anyway? (y/n)");
  }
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
  // The farewell has 24 characters, and 56 blanks complete the row of 80. It stands on the first
  // row, so the editor's screen was cleared away before it.
  EXPECT_EQ(console_.Row(1), "Thank You for using ZEL." + std::string(56, ' '));
  EXPECT_EQ(console_.Row(2), std::string(80, ' '));
}

// Runs the command line (after the program's name) as main does; returns the status.
int RunWith(std::vector<std::string> arguments) {
  // The arguments came in by value, so these pointers lead into this function's own strings, which
  // live until the run has returned.
  std::vector<char*> argv;
  std::string program = "zel";
  argv.push_back(program.data());
  for (std::string& a : arguments) {
    argv.push_back(a.data());
  }
  // By the C convention argv[argc] is null. The entry is left out of the count: {"--help"} gives
  // three entries and an argc of 2.
  argv.push_back(nullptr);
  return RunFromCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
}

TEST(CommandLine, HelpAndVersionPrintAndLeaveTheTerminalAlone) {
  struct Case {
    std::vector<std::string> arguments;
    std::string_view start;
  };
  // Help is honoured after a path too, and the version option takes effect at once: the unknown
  // option behind it is not reported.
  const Case cases[] = {
      {{"--help"},        "Usage: zel [--] [INI-FILE]"},
      {{"-h"},            "Usage: zel [--] [INI-FILE]"},
      {{"a.ini", "-h"},   "Usage: zel [--] [INI-FILE]"},
      {{"--version"},     "zel 0.93\n"                },
      {{"-V", "--bogus"}, "zel 0.93\n"                },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunWith(c.arguments), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(out.substr(0, c.start.size()), c.start);
    if (c.start.starts_with("Usage")) {
      for (std::string_view word : {"ZEL_DRIVE_X", "ZEL_ESCDELAY", "Alt-S", "Alt-X", "F9", "Ctrl-Z",
                                    "--version", "--keep-layout", "ZEL_KEEP_LAYOUT"}) {
        EXPECT_NE(out.find(word), std::string::npos) << word;
      }
      // Every line fits an 80-column terminal.
      for (size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
        // The difference leaves out the newline, so a line may have exactly 80 characters.
        EXPECT_LE(end - at, 80u) << out.substr(at, end - at);
      }
    }
  }
}

TEST(CommandLine, RefusesUnknownOptionsAndASecondPathWithStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string_view error;
  };
  // A lone "-" is refused as an option and does not mean standard input, and "-help" is not taken
  // for "-h". After "--" the names "-a" and "-b" are both paths, so the complaint is about the
  // second path.
  const Case cases[] = {
      {{"-x"},                "zel: unknown option '-x'\nTry 'zel --help'.\n"    },
      {{"--hlep", "a.ini"},   "zel: unknown option '--hlep'\nTry 'zel --help'.\n"},
      {{"-"},                 "zel: unknown option '-'\nTry 'zel --help'.\n"     },
      {{"a.ini", "-help"},    "zel: unknown option '-help'\nTry 'zel --help'.\n" },
      {{"a.ini", "b.ini"},    "zel: one INI file at a time\n"                    },
      {{"--", "-a", "-b"},    "zel: one INI file at a time\n"                    },
      {{"--check", "a", "b"}, "zel: one INI file at a time\n"                    },
      {{""},                  "zel: empty file name\n"                           },
      {{"--check", ""},       "zel: empty file name\n"                           },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunWith(c.arguments), UsageStatus);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.error);
  }
}

TEST(CommandLine, DoubleDashEndsTheOptions) {
  struct Case {
    std::vector<std::string> arguments;
    std::string_view path;
  };
  // With no argument the path is empty, which StartUp takes as the default file; an empty
  // argument, by contrast, is refused in the test above. Of two "--" the first ends the options
  // and the second is a path.
  const Case cases[] = {
      {{"--", "-odd.ini"},      "-odd.ini"},
      {{"--", "--help"},        "--help"  },
      {{"a.ini", "--"},         "a.ini"   },
      {{"--", "--"},            "--"      },
      {{},                      ""        },
      {{"--check"},             ""        },
      {{"a.ini", "--check"},    "a.ini"   },
      {{"--check", "--", "-x"}, "-x"      },
  };
  for (const Case& c : cases) {
    // A copy, since the cases are const and the parser needs writable strings. It must outlive the
    // parsed line, whose path points into it.
    std::vector<std::string> arguments = c.arguments;
    const CommandLine line = ParsedCommandLine(arguments);
    // The size is tested first because one case has no arguments, and front or back of an empty
    // vector is undefined. In this table "--check" stands first or last wherever it is an option.
    EXPECT_EQ(line.action, c.arguments.size() > 0 &&
                                   (c.arguments[0] == "--check" || c.arguments.back() == "--check")
                               ? CommandLine::Action::Check
                               : CommandLine::Action::Edit)
        << c.path;
    EXPECT_EQ(line.path, c.path);
  }
}

// Saves keep the file's layout with --keep-layout anywhere before "--", or with
// ZEL_KEEP_LAYOUT set to anything but empty or 0.
TEST(CommandLine, KeepLayoutComesFromTheOptionOrTheEnvironment) {
  struct Case {
    std::vector<std::string> arguments;
    bool keepLayout;
    std::string_view path;
  };
  const Case cases[] = {
      {{"--keep-layout"},                 true,  ""             },
      {{"a.ini", "--keep-layout"},        true,  "a.ini"        },
      {{"--keep-layout", "--check", "a"}, true,  "a"            },
      {{"--", "--keep-layout"},           false, "--keep-layout"},
      {{"a.ini"},                         false, "a.ini"        },
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    const CommandLine line = ParsedCommandLine(arguments);
    EXPECT_EQ(line.keepLayout, c.keepLayout) << c.arguments.front();
    EXPECT_EQ(line.path, c.path);
  }
  struct Setting {
    const char* value;
    bool keepLayout;
  };
  for (const Setting& setting : {
           Setting{nullptr, false},
           Setting{"1",     true },
           Setting{"0",     false},
           Setting{"",      false},
           Setting{"yes",   true }
  }) {
    // A null value stands for an unset variable, since setenv needs a string. Unset and empty are
    // separate cases with the same result.
    if (setting.value == nullptr) {
      unsetenv("ZEL_KEEP_LAYOUT");
    } else {
      setenv("ZEL_KEEP_LAYOUT", setting.value, 1);
    }
    EXPECT_EQ(KeepLayoutFromEnvironment(), setting.keepLayout)
        << (setting.value ? setting.value : "unset");
  }
  // The environment belongs to the whole test process, so the last setting must not reach the
  // tests that follow.
  unsetenv("ZEL_KEEP_LAYOUT");
}

using Check = ShellTest;

// Standard output and error and the status of the command line.
struct Ran {
  std::string out, err;
  int status;
};
Ran RunCommandLine(std::vector<std::string> arguments) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status = RunWith(std::move(arguments));
  // Both captures must be ended before the function returns: the test library allows one capture
  // per stream at a time, and the next call would abort the run.
  std::string out = ::testing::internal::GetCapturedStdout();
  return {out, ::testing::internal::GetCapturedStderr(), status};
}

TEST_F(Check, PrintsFileLineMessageAndWritesNothing) {
  struct Case {
    std::string_view bytes;
    std::string_view out;  // after "<path>:"
    int status;
  };
  // A value the shell reads differently and a comment line that a save drops are notes and leave
  // the status at 0; a value the shell refuses makes it 1. The escape byte is reported as the four
  // characters \x1B.
  const Case cases[] = {
      {"History=2048\r\n",                    "",                                                   0},
      {"History=02048\r\n",
       "1: note: History: the shell reads '02048' as '2048'; a save writes the value so\n",         0},
      {"History=2048\r\nHistory=100\x1b\r\n",
       "2: History: the shell refuses '100\\x1B' (not a number from 256 to 8192); kept as it is\n", 1},
      {"\r\nHistory=2048\r\n",
       " note: 1 comment line not kept by a save (comments and blank lines)\n",                     0},
  };
  const std::string path = IniPath().string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::ofstream(path, std::ios::binary) << c.bytes;
    const Ran ran = RunCommandLine({"--check", path});
    std::string expected;
    if (!c.out.empty()) {
      expected = path + ":" + std::string(c.out);  // a note on the whole file has no line
    }
    EXPECT_EQ(ran.out, expected);
    EXPECT_EQ(ran.err, "");
    EXPECT_EQ(ran.status, c.status);
    EXPECT_EQ(Contents(path), c.bytes);
    EXPECT_FALSE(std::filesystem::exists(BackupFile()));
  }
}

TEST_F(Check, AFileThatCannotBeReadIsAnErrorAndIsNotCreated) {
  const std::string missing = (directory_ / "missing.ini").string();
  const Ran ran = RunCommandLine({"--check", missing});
  // Status 2 means the check could not be made, as distinct from 1 for a file with refused lines.
  // Unlike the editor, the check does not accept a missing file as a new one.
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.out, "");
  EXPECT_TRUE(ran.err.starts_with("zel: open " + missing)) << ran.err;
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(Check, AFileLargerThanZelReadsIsAnError) {
  const std::string path = IniPath().string();
  std::ofstream(path, std::ios::binary) << "History=2048\r\n";
  // Grows the file to 3 MB by adding zero bytes. Its first line is valid, and the expected error
  // speaks of the size and not of the NUL bytes.
  std::filesystem::resize_file(path, 3u << 20);
  const Ran ran = RunCommandLine({"--check", path});
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err, "zel: open " + path +
                         ": larger than the 2 MB zel reads (a 4DOS.INI file has a few KB)\n");
}

TEST_F(Check, WithoutAFileItChecksTheDefaultPath) {
  std::filesystem::create_directories(directory_ / "4dos");
  std::ofstream(directory_ / "4dos" / "4dos.ini", std::ios::binary) << "Hsitory=2048\r\n";
  const Ran ran = RunCommandLine({"--check"});
  // The message names the file by its drive path, not by the real path under the test's directory.
  EXPECT_EQ(ran.out,
            "c:\\4dos\\4dos.ini:1: Hsitory: a name the shell does not know; kept as it is\n");
  EXPECT_EQ(ran.status, 1);
}

}  // namespace
}  // namespace zel
