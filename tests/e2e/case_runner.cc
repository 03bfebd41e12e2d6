// Runs the case folders under tests/e2e/cases/, each as its own test, and holds the test
// program's main, which registers them.
#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/pty_session.h"

namespace zel::e2e {

namespace fs = std::filesystem;

namespace {

// A missing file gives nullopt and an empty one an empty string. The runner relies on the
// difference, since the mere presence of some case files switches a check on. Binary mode keeps
// the line ends as they are for CompareFile.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits at '\n' and drops one '\r' before it, so CRLF and LF texts give the same lines. Blank
// lines stay, because screen.txt is matched by row number, and a final line end adds no extra
// line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
  }
  return lines;
}

std::string Trim(std::string s) {
  // The cast matters: isspace is undefined for a negative char, which bytes above 127 can be.
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
    s.pop_back();
  }
  size_t start = 0;
  while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) {
    ++start;
  }
  return s.substr(start);
}

// Splits at white space alone. Quotes have no meaning here, so an argument in a case's args file
// cannot contain a blank.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) {
    words.push_back(w);
  }
  return words;
}

// Takes a name with or without "SIG", as "TERM" or "SIGTERM". An unknown name gives 0, which the
// !signal command turns into a failure.
int SignalNumber(const std::string& name) {
  static const std::pair<const char*, int> names[] = {
      {"TERM",  SIGTERM },
      {"HUP",   SIGHUP  },
      {"INT",   SIGINT  },
      {"TSTP",  SIGTSTP },
      {"CONT",  SIGCONT },
      {"WINCH", SIGWINCH},
      {"QUIT",  SIGQUIT },
      {"SEGV",  SIGSEGV },
      {"ABRT",  SIGABRT },
      {"KILL",  SIGKILL },
      {"PIPE",  SIGPIPE },
      {"BUS",   SIGBUS  },
      {"FPE",   SIGFPE  },
      {"ILL",   SIGILL  },
  };
  for (const auto& [n, number] : names) {
    if (name == n || name == std::string("SIG") + n) {
      return number;
    }
  }
  return 0;
}

// C escapes in a `!bytes` line: \e \r \n \t \\ \xHH.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    switch (c) {
      case 'e':
        out += '\x1b';
        break;
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'x':
        // Takes the two hex digits after the x: in "\x41B", "41" gives 'A', and the skip of 2 lets
        // the loop go on at 'B'. stoi throws when no hex digit follows.
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

// Where the INI file of a case lives inside its directory, from the first argument after a
// "--": a DOS path (drive letter and colon) maps onto the directory, a relative path is
// taken in it.
fs::path IniPathOf(const fs::path& root, const std::vector<std::string>& args, char& drive) {
  // Drive C stands unless the argument names another, so a host path or no argument at all also
  // gives C.
  drive = 'C';
  const size_t first = !args.empty() && args[0] == "--" ? 1 : 0;
  if (args.size() <= first) {
    return root / "4dos" / "4dos.ini";
  }
  std::string p = args[first];
  // For example "d:\cfg\my.ini" sets drive to 'D' and ends up as root/cfg/my.ini.
  if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') {
    drive = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    p = p.substr(2);
    for (char& c : p) {
      if (c == '\\') {
        c = '/';
      }
    }
    // The leading slashes must go: joining root with a path that starts with '/' would discard
    // root.
    while (!p.empty() && p[0] == '/') {
      p.erase(0, 1);
    }
  }
  return fs::path(p).is_absolute() ? fs::path(p) : root / p;
}

// The backup of the case's INI file: named after it (stem, extension without its dot,
// ".bak"), in the root of drive C for a DOS path and beside the file for a host path.
fs::path BackupPathOf(const fs::path& root, const std::vector<std::string>& args,
                      const fs::path& ini) {
  const size_t first = !args.empty() && args[0] == "--" ? 1 : 0;
  // Without an argument the default INI file counts as a DOS path, so its backup goes to the root
  // as well.
  const bool dos = args.size() <= first || (args[first].size() >= 2 && args[first][1] == ':');
  std::string name = ini.stem().string() + ini.extension().string() + ".bak";
  // For 4dos.ini the name is first "4dos.ini.bak"; erasing the character at index 4, the stem's
  // length, leaves "4dosini.bak".
  if (!ini.extension().empty()) {
    name.erase(ini.stem().string().size(), 1);
  }
  return (dos ? root : ini.parent_path()) / name;
}

// Compares the bytes first and looks at lines only to say where the files part, reporting just the
// first difference. The expected file must exist, which the callers check before the call.
void CompareFile(const fs::path& expectedPath, const fs::path& actualPath) {
  const auto expected = ReadFile(expectedPath);
  const auto actual = ReadFile(actualPath);
  if (!actual) {
    ADD_FAILURE() << actualPath << " does not exist";
    return;
  }
  if (*expected == *actual) {
    return;
  }
  const auto e = Lines(*expected);
  const auto a = Lines(*actual);
  for (size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
    const std::string el = i < e.size() ? e[i] : "<end of file>";
    const std::string al = i < a.size() ? a[i] : "<end of file>";
    if (el != al) {
      ADD_FAILURE() << actualPath << " differs from " << expectedPath << " at line " << i + 1
                    << "\n  expected: " << el << "\n  actual:   " << al;
      return;
    }
  }
  // Reached when every line matches but the bytes do not: CRLF against LF, or a line end missing
  // after the last line.
  ADD_FAILURE() << actualPath << " differs from " << expectedPath << " in its line ends";
}

}  // namespace

std::string ProgramPath(std::string_view name) {
  if (name == "console_demo") {
    return ZEL_CONSOLE_DEMO;
  }
  return ZEL_BINARY;
}

// Plays one case in a fresh temporary directory that serves as the program's drive, home and
// working directory. Nearly every file in the case folder is optional and falls back to a default
// or skips its check. A failed ASSERT returns at once, while a failed EXPECT lets the remaining
// checks run.
void RunCaseFolder(const std::string& folderName) {
  const fs::path folder(folderName);
  // mkdtemp writes the final name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/zel-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path root(pattern);

  SessionOptions options;
  options.program = ProgramPath(Trim(ReadFile(folder / "program").value_or("zel")));
  options.args = Words(ReadFile(folder / "args").value_or(""));
  options.cwd = root.string();
  char drive = 'C';
  const fs::path ini = IniPathOf(root, options.args, drive);
  options.env.emplace_back("ZEL_DRIVE_C", root.string());
  // A DOS path on another drive gets that drive mapped to the same directory. For drive C this
  // repeats the entry above with the same value.
  options.env.emplace_back(std::string("ZEL_DRIVE_") + drive, root.string());
  options.env.emplace_back("HOME", root.string());
  for (const std::string& line : Lines(ReadFile(folder / "env").value_or(""))) {
    // Splits at the first '=', so a value may contain more of them. A line without one is skipped.
    if (const size_t eq = line.find('='); eq != std::string::npos) {
      options.env.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
  }
  if (const auto size = ReadFile(folder / "size")) {
    ASSERT_EQ(std::sscanf(size->c_str(), "%dx%d", &options.columns, &options.rows), 2);
  }
  if (fs::exists(folder / "files")) {
    fs::copy(folder / "files", root, fs::copy_options::recursive);
  }
  if (fs::exists(folder / "in.ini")) {
    // The INI path may name a directory that the case's files did not bring along. Copying after
    // them lets in.ini replace an INI file from there.
    fs::create_directories(ini.parent_path());
    fs::copy_file(folder / "in.ini", ini, fs::copy_options::overwrite_existing);
  }

  {
    // The block ends the session's life before the INI file and its backup are compared below.
    PtySession session(options);
    // Lets the program's first output settle before any key is sent.
    session.WaitQuiet(300ms);
    for (const std::string& raw : Lines(ReadFile(folder / "keys").value_or(""))) {
      const std::string line = Trim(raw);
      if (line.empty()) {
        continue;
      }
      SCOPED_TRACE("keys line: " + line);
      // A lone "!" is not a command and is treated as a key.
      if (line.size() > 1 && line[0] == '!') {
        const size_t blank = line.find(' ');
        // For "!resize 100x40" the blank is at 7, so six characters from index 1 give "resize".
        // Without a blank the rest of the line is the command.
        const std::string command = line.substr(1, blank == std::string::npos ? blank : blank - 1);
        const std::string argument = blank == std::string::npos ? "" : Trim(line.substr(blank));
        if (command == "resize") {
          int columns = 0, rows = 0;
          ASSERT_EQ(std::sscanf(argument.c_str(), "%dx%d", &columns, &rows), 2);
          session.Resize(columns, rows);
        } else if (command == "signal") {
          const int number = SignalNumber(argument);
          ASSERT_NE(number, 0) << "unknown signal " << argument;
          session.Signal(number);
        } else if (command == "wait") {
          EXPECT_TRUE(session.WaitForText(argument)) << "never appeared: " << argument << "\n"
                                                     << session.ScreenText();
        } else if (command == "sleep") {
          session.WaitQuiet(std::chrono::milliseconds(std::stoi(argument)),
                            std::chrono::milliseconds(std::stoi(argument)));
        } else if (command == "bytes") {
          session.SendBytes(Unescape(argument));
        } else if (command == "stopped") {
          EXPECT_TRUE(session.WaitForStop()) << "the program did not stop";
        } else {
          ADD_FAILURE() << "unknown command !" << command;
        }
      } else if (KeyBytes(line).empty()) {
        ADD_FAILURE() << "unknown key name " << line;
        continue;
      } else {
        session.SendKey(line);
      }
      // Each line waits for the output to settle, so the next key meets the screen its predecessor
      // left.
      session.WaitQuiet();
    }
    session.WaitQuiet();

    // A status file means that the program must end by itself, and without one it must still be
    // running after the last key. The content is either a signal name such as "SIGTERM" or an exit
    // code in decimal.
    if (const auto status = ReadFile(folder / "status")) {
      const auto ended = session.WaitForExit();
      if (!ended) {
        ADD_FAILURE() << "the program did not end\n" << session.ScreenText();
      } else {
        const std::string expected = Trim(*status);
        if (expected.starts_with("SIG")) {
          EXPECT_FALSE(ended->exited) << "exited with " << ended->code;
          EXPECT_EQ(ended->signal, SignalNumber(expected));
        } else {
          EXPECT_TRUE(ended->exited) << "killed by signal " << ended->signal;
          EXPECT_EQ(ended->code, std::stoi(expected));
        }
        // Checked after a death by signal as well as after a normal exit: either way the terminal
        // must be back in its usual state.
        EXPECT_FALSE(session.AltScreen()) << "the alternate screen was not left";
        EXPECT_TRUE(session.CursorVisible()) << "the cursor was left hidden";
        EXPECT_TRUE(session.CookedMode()) << "raw mode was left behind";
      }
    } else if (!session.running()) {
      ADD_FAILURE() << "the program ended, but the case gives no status";
    }

    if (const auto screen = ReadFile(folder / "screen.txt")) {
      const auto expected = Lines(*screen);
      // Counts the rows the session has now, after any !resize. Rows beyond the end of screen.txt
      // are expected to be blank, and blanks at a line's end in that file do not count.
      for (int row = 1; row <= session.rows(); ++row) {
        std::string want = row <= static_cast<int>(expected.size()) ? expected[row - 1] : "";
        while (!want.empty() && want.back() == ' ') {
          want.pop_back();
        }
        EXPECT_EQ(session.RowText(row), want) << "screen row " << row;
      }
    }
    for (const std::string& raw : Lines(ReadFile(folder / "cells").value_or(""))) {
      const std::string line = Trim(raw);
      if (line.empty() || line[0] == '#') {
        continue;
      }
      int column = 0, row = 0, attribute = 0;
      // Column, row and attribute are all decimal: attribute 0x1F has to be written as 31.
      ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d", &column, &row, &attribute), 3) << line;
      EXPECT_TRUE(session.LooksLike(column, row, attribute))
          << "cell " << column << "," << row << " (" << session.CellAt(column, row).glyph
          << ") shows attribute " << session.PcAttributeAt(column, row) << ", not " << attribute;
    }
  }

  if (fs::exists(folder / "out.ini")) {
    CompareFile(folder / "out.ini", ini);
  }
  if (fs::exists(folder / "out.bak")) {
    CompareFile(folder / "out.bak", BackupPathOf(root, options.args, ini));
  }
  // A failed case keeps its directory, so that the files the program left can be looked at.
  if (::testing::Test::HasFailure()) {
    std::cerr << "case directory kept: " << root << "\n";
  } else {
    fs::remove_all(root);
  }
}

namespace {

// One class serves all cases: the folder comes in through the constructor, and each registered
// test makes its own instance.
class CaseTest : public ::testing::Test {
 public:
  explicit CaseTest(std::string folder) : folder_(std::move(folder)) {}
  void TestBody() override { RunCaseFolder(folder_); }

 private:
  std::string folder_;
};

void RegisterCases() {
  const fs::path cases(ZEL_E2E_CASES);
  if (!fs::exists(cases)) {
    return;
  }
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(cases)) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    }
  }
  // directory_iterator gives no particular order; sorting keeps the order of registration the same
  // on every machine.
  std::sort(folders.begin(), folders.end());
  for (const fs::path& f : folders) {
    // The factory runs only inside RUN_ALL_TESTS, after this function has returned, so the lambda
    // captures its own copy of the path.
    const std::string folder = f.string();
    // A '-' in a filter starts the patterns to leave out, so test names spell it '_'.
    std::string name = f.filename().string();
    for (char& c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c))) {
        c = '_';
      }
    }
    ::testing::RegisterTest("Case", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [folder]() -> ::testing::Test* { return new CaseTest(folder); });
  }
}

}  // namespace

}  // namespace zel::e2e

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests have to be registered before RUN_ALL_TESTS, which runs those it knows by then.
  zel::e2e::RegisterCases();
  return RUN_ALL_TESTS();
}
