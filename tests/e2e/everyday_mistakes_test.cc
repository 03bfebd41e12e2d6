// Everyday mistakes, end to end: a file the user may not write, a folder that takes no new
// file, a program given for the INI file, mistyped command lines, no terminal at all, and
// Ctrl-Z typed for the shell. No file may be created, replaced or emptied unasked, and the
// terminal is given back on every path. Where permissions matter the program runs as
// `nobody` (root would write any file).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/program_directory.h"
#include "e2e/pty_session.h"
#include "support/files.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

constexpr uid_t NobodyId = 65534;
constexpr const char* Setpriv = "/usr/bin/setpriv";

struct PipedRun {
  int status = -1;  // the exit status; -1 when killed
  std::string out;
  std::string err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

// Runs the program with standard output and error on pipes and standard input from
// /dev/null, in a session of its own (so without a controlling terminal).
PipedRun RunWithoutTerminal(const fs::path& cwd, const std::vector<std::string>& args) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return {};
  }
  const std::string program = ProgramPath("zel");
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(err[0]);
    if (chdir(cwd.c_str()) != 0) {
      _exit(126);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) {
      argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  PipedRun run;
  run.out = ReadAll(out[0]);  // a usage text fits in the pipe: no deadlock with stderr
  run.err = ReadAll(err[0]);
  close(out[0]);
  close(err[0]);
  int st = 0;
  waitpid(child, &st, 0);
  run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return run;
}

class EverydayMistakes : public ProgramDirectoryTest {
 protected:
  // The options run the program as nobody; false when that cannot be done here. A test
  // that is not root runs as itself, which the permissions restrict just as well.
  bool AsNobody(SessionOptions& options) const {
    if (geteuid() != 0) {
      return true;
    }
    if (access(Setpriv, X_OK) != 0) {
      return false;
    }
    std::vector<std::string> args = {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                     options.program};
    args.insert(args.end(), options.args.begin(), options.args.end());
    options.args = std::move(args);
    options.program = Setpriv;
    return true;
  }

  // A directory the unprivileged user owns (and so may write).
  fs::path OwnedDirectory(const std::string& name) const {
    const fs::path directory = root_ / name;
    fs::create_directories(directory);
    if (geteuid() == 0) {
      EXPECT_EQ(chown(directory.c_str(), NobodyId, NobodyId), 0) << std::strerror(errno);
    }
    return directory;
  }

  static void Own(const fs::path& file) {
    if (geteuid() == 0) {
      EXPECT_EQ(chown(file.c_str(), NobodyId, NobodyId), 0) << std::strerror(errno);
    }
  }

  static void Type(PtySession& s, std::string_view keys) {
    std::istringstream words{std::string(keys)};
    for (std::string key; words >> key;) {
      s.SendKey(key);
    }
    s.WaitQuiet();
  }

  static void ExpectEnd(PtySession& s, int code) {
    const auto status = s.WaitForExit();
    ASSERT_TRUE(status.has_value()) << "the program did not end\n" << s.ScreenText();
    EXPECT_TRUE(status->exited) << "killed by signal " << status->signal;
    EXPECT_EQ(status->code, code);
    EXPECT_FALSE(s.AltScreen());
    EXPECT_TRUE(s.CursorVisible());
    EXPECT_TRUE(s.CookedMode());
  }
};

// A read-only file in a folder the user may write: the rename of a save would replace it.
// Alt-S and "y" at the quit prompt are refused with the reason, the edits stay, nothing is
// written anywhere.
TEST_F(EverydayMistakes, AReadOnlyFileIsRefusedAndStaysAsItWas) {
  const fs::path folder = OwnedDirectory("mine");
  const fs::path ini = folder / "4dos.ini";
  const std::string content = "History=4096\r\n";
  WriteBytes(ini, content);
  Own(ini);
  fs::permissions(ini, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  SessionOptions options = Options({ini.string()});
  options.env[0].second = folder.string();  // the backup could be made, were it asked for
  if (!AsNobody(options)) {
    GTEST_SKIP() << "running as root without setpriv: cannot run as nobody";
  }
  PtySession s(options);
  ExpectMainScreen(s);
  Type(s, "Down Down Down Down Down Down Down Down Down Enter 2 0 4 8 Enter");
  const std::string refusal = "Not saved: 4dos.ini: Permission denied. Press a key.";
  s.SendKey("Alt-S");
  ASSERT_TRUE(s.WaitForText(refusal)) << s.ScreenText();
  Type(s, "Enter Alt-X");
  ASSERT_TRUE(s.WaitForText("do you want to save?")) << s.ScreenText();
  s.SendKey("y");
  ASSERT_TRUE(s.WaitForText(refusal)) << s.ScreenText();
  Type(s, "Enter");
  EXPECT_NE(s.RowText(14).find("2048"), std::string::npos) << s.RowText(14);  // still edited
  Type(s, "Alt-X");
  s.SendKey("n");
  ExpectEnd(s, 0);
  EXPECT_EQ(ReadBytes(ini), content);
  EXPECT_EQ(Listing(folder), "4dos.ini ");
  EXPECT_EQ(fs::status(ini).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// A file the user may write in a folder the user may not: the save goes into the file
// itself, after the backup in the root of drive C, and the folder gains nothing. Given by a
// host path, the backup would go beside it, where it cannot: the save is refused and says so.
TEST_F(EverydayMistakes, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlace) {
  const fs::path drive = OwnedDirectory("drive");
  const fs::path folder = drive / "shared";
  fs::create_directories(folder);
  const fs::path ini = folder / "4dos.ini";
  const std::string content = "History=4096\r\n; " + std::string(300, '-') + "\r\n";
  WriteBytes(ini, content);
  Own(ini);
  struct Case {
    std::string given;
    std::string_view answer;
  };
  for (const Case& c : {
           Case{ini.string(),           "Not saved: shared: Permission denied. Press a key."},
           Case{"c:\\shared\\4dos.ini", "File has been saved!"                              }
  }) {
    SCOPED_TRACE(c.given);
    SessionOptions options = Options({c.given});
    options.env[0].second = drive.string();
    if (!AsNobody(options)) {
      GTEST_SKIP() << "running as root without setpriv: cannot run as nobody";
    }
    if (geteuid() != 0) {
      fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    }
    struct stat before;
    ASSERT_EQ(stat(ini.c_str(), &before), 0);
    PtySession s(options);
    ExpectMainScreen(s);
    Type(s, "Down Down Down Down Down Down Down Down Down Enter 2 0 4 8 Enter");
    s.SendKey("Alt-S");
    ASSERT_TRUE(s.WaitForText(c.answer)) << s.ScreenText();
    Type(s, "Enter Alt-X");
    if (c.given.starts_with('/')) {
      s.SendKey("n");
      ExpectEnd(s, 0);
      EXPECT_EQ(ReadBytes(ini), content);
      EXPECT_EQ(Listing(drive), "shared ");
      continue;
    }
    ExpectEnd(s, 0);
    EXPECT_EQ(ReadBytes(ini),
              "History = 2048                               ; Size of history list\r\n");
    EXPECT_EQ(ReadBytes(drive / "4dosini.bak"), content);
    EXPECT_EQ(Listing(folder), "4dos.ini ");
    struct stat after;
    ASSERT_EQ(stat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
  if (geteuid() != 0) {
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  }
}

// A program given for the INI file: the question comes before anything is drawn over it;
// "n" ends with status 1, and the file and its folder are as they were.
TEST_F(EverydayMistakes, ABinaryFileAnsweredNoIsLeftAlone) {
  const fs::path copy = root_ / "ls-copy";
  fs::copy_file("/bin/ls", copy);
  const std::string bytes = ReadBytes(copy);
  PtySession s(Options({"ls-copy"}));
  ASSERT_TRUE(s.WaitForText("Edit it anyway? (y/n)")) << s.ScreenText();
  s.WaitQuiet();
  EXPECT_NE(
      s.ScreenText().find("ls-copy does not look like a 4DOS.INI file: it contains NUL bytes."),
      std::string::npos)
      << s.ScreenText();
  EXPECT_EQ(s.ScreenText().find("Initialization"), std::string::npos) << s.ScreenText();
  s.SendKey("n");
  ExpectEnd(s, 1);
  EXPECT_EQ(ReadBytes(copy), bytes);
  EXPECT_EQ(Listing(root_), "ls-copy ");
}

// Asking for help or the version, a mistyped option and a second path create no file; the
// texts go to the stream they belong on, the status says which it was.
TEST_F(EverydayMistakes, CommandLinesThatOpenNoFile) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string_view outStart;
    std::string_view err;
  };
  const Case cases[] = {
      {{"-h"},                 0, "Usage: zel [--] [INI-FILE]\n", ""                                                    },
      {{"--help", "x.ini"},    0, "Usage: zel [--] [INI-FILE]\n", ""                                                    },
      {{"-V"},                 0, "zel 0.93\n",                   ""                                                    },
      {{"--version"},          0, "zel 0.93\n",                   ""                                                    },
      {{"-x"},                 2, "",                             "zel: unknown option '-x'\nTry 'zel --help'.\n"       },
      {{"x.ini", "--verbose"}, 2, "",                             "zel: unknown option '--verbose'\nTry 'zel --help'.\n"},
      {{"a.ini", "b.ini"},     2, "",                             "zel: one INI file at a time\n"                       },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const PipedRun run = RunWithoutTerminal(root_, c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out.substr(0, c.outStart.size()), c.outStart);
    EXPECT_EQ(run.out.empty(), c.outStart.empty());
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Listing(root_), "");
  }
}

// "--" ends the options: a file whose name starts with "-" is edited.
TEST_F(EverydayMistakes, DoubleDashOpensAFileNamedLikeAnOption) {
  WriteBytes(root_ / "-odd.ini", "History=2048\r\n");
  PtySession s(Options({"--", "-odd.ini"}));
  ExpectMainScreen(s);
  EXPECT_NE(s.RowText(14).find("2048"), std::string::npos) << s.RowText(14);
  Type(s, "Alt-X");
  ExpectEnd(s, 0);
  EXPECT_EQ(Listing(root_), "-odd.ini ");
}

// Without a terminal (no controlling terminal, standard input from /dev/null) the program
// ends at once, before the INI file is created.
TEST_F(EverydayMistakes, NoTerminalEndsBeforeTheFileIsCreated) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"new.ini"}, std::vector<std::string>{}}) {
    SCOPED_TRACE(args.empty() ? "default path" : args.front());
    const PipedRun run = RunWithoutTerminal(root_, args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zel: needs a terminal\n");
    EXPECT_EQ(Listing(root_), "");
  }
}

// Ctrl-Z under a job shell: the terminal is given back and the program stops; after
// SIGCONT (fg) it takes the terminal again and redraws, on the main screen and on the key
// mapping screen alike, and what it stopped with is not in the configuration.
TEST_F(EverydayMistakes, CtrlZStopsTheProgramAndContinuingRedrawsIt) {
  WriteBytes(root_ / "4dos.ini", "History=2048\r\n");
  PtySession s(Options({"4dos.ini"}));
  ExpectMainScreen(s);
  for (std::string_view screen : {"Initialization Directives", "Key Mapping"}) {
    SCOPED_TRACE(screen);
    if (screen == "Key Mapping") {
      s.SendKey("F5");
      ASSERT_TRUE(s.WaitForText(screen)) << s.ScreenText();
      s.WaitQuiet();
    }
    s.SendBytes("\x1a");  // Ctrl-Z as a terminal sends it
    ASSERT_TRUE(s.WaitForStop()) << s.ScreenText();
    s.WaitQuiet();
    EXPECT_FALSE(s.AltScreen());
    EXPECT_TRUE(s.CursorVisible());
    EXPECT_TRUE(s.CookedMode());
    s.Signal(SIGCONT);
    ASSERT_TRUE(s.WaitForText(screen)) << s.ScreenText();
    s.WaitQuiet();
    EXPECT_TRUE(s.running());
    EXPECT_TRUE(s.AltScreen());
    EXPECT_FALSE(s.CursorVisible());
  }
  Type(s, "F5 Alt-X");
  ExpectEnd(s, 0);
  EXPECT_EQ(ReadBytes(root_ / "4dos.ini"), "History=2048\r\n");
}

}  // namespace
}  // namespace zel::e2e
