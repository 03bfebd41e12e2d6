// Hostile INI files, end to end: bytes that a terminal would take as commands, NUL bytes,
// huge lines, random bytes, and paths that are no readable file. The program must show
// what it read as glyphs, keep running or end with one clear line, and give the terminal
// back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/program_directory.h"
#include "e2e/pty_session.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

constexpr auto StartTimeout = 60s;  // long enough for a 20 MB file under the sanitizers

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A line as the program writes it: name, " = ", value, blanks up to column 46, the comment.
std::string IniLine(const std::string& name, const std::string& value, const std::string& d) {
  std::string t = name + " = " + value;
  if (t.size() < 45) {
    t.append(45 - t.size(), ' ');
  }
  return t + "; " + d + "\r\n";
}

// A text value runs to the end of its line: nothing follows it.
std::string TextLine(const std::string& name, const std::string& value) {
  return name + " = " + value + "\r\n";
}

// What a directive row of the main screen shows from column 6: the name, "=", the value.
std::string DirectiveRow(const std::string& name, const std::string& glyphs) {
  std::string row = name;
  row.resize(19, ' ');
  return row + "= " + glyphs;
}

// What the program wrote to the terminal after it left the alternate screen, with the
// control sequences and carriage returns taken out: the farewell or the error report.
std::string TextAfterExit(const std::string& output) {
  const size_t left = output.rfind("\x1b[?1049l");
  const std::string tail = left == std::string::npos ? output : output.substr(left);
  std::string text;
  for (size_t i = 0; i < tail.size(); ++i) {
    const char c = tail[i];
    if (c == '\x1b' && i + 1 < tail.size()) {
      const char kind = tail[++i];
      if (kind == '[') {
        while (i + 1 < tail.size() && (tail[i + 1] < 0x40 || tail[i + 1] > 0x7e)) {
          ++i;
        }
        ++i;
      } else if (kind == ']') {
        while (i + 1 < tail.size() && tail[i + 1] != '\x07' && tail[i + 1] != '\x1b') {
          ++i;
        }
        ++i;
      }
      continue;
    }
    if (c != '\r') {
      text += c;
    }
  }
  return text;
}

class HostileInput : public ProgramDirectoryTest {
 protected:
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(ini(), fs::perms::owner_read | fs::perms::owner_write, ignored);
    ProgramDirectoryTest::TearDown();
  }

  fs::path ini() const { return root_ / "4dos" / "4dos.ini"; }

  // Starts the program on the file and waits for the main screen with the file loaded.
  void ExpectMainScreen(PtySession& s) {
    ASSERT_TRUE(s.WaitForText("Initialization Directives", StartTimeout)) << s.ScreenText();
    s.WaitQuiet();
    EXPECT_TRUE(s.AltScreen());
    EXPECT_FALSE(s.CursorVisible());
    EXPECT_EQ(s.RowText(1), "╔" + Repeat("═", 78) + "╗");
    EXPECT_TRUE(s.RowText(50).starts_with("╚═")) << s.RowText(50);
  }

  // The start-up message about lines past the program's limits, answered with a key.
  void ExpectNotKeptMessage(PtySession& s, const std::string& message) {
    ASSERT_TRUE(s.WaitForText(message)) << s.ScreenText();
    s.SendKey("Enter");
    s.WaitQuiet();
  }

  // A file with NUL bytes is edited only when the user says so: the question first, "y".
  void AnswerEditAnyway(PtySession& s) {
    ASSERT_TRUE(s.WaitForText("Edit it anyway? (y/n)", StartTimeout)) << s.ScreenText();
    EXPECT_NE(s.ScreenText().find("4dos.ini does not look like a 4DOS.INI file: it contains "
                                  "NUL bytes."),
              std::string::npos)
        << s.ScreenText();
    s.SendKey("y");
  }

  // Alt-X with nothing changed ends at once, with status 0 and the terminal given back.
  void ExpectQuit(PtySession& s) {
    s.SendKey("Alt-X");
    const auto status = s.WaitForExit();
    ASSERT_TRUE(status.has_value()) << "the program did not end\n" << s.ScreenText();
    EXPECT_TRUE(status->exited) << "killed by signal " << status->signal;
    EXPECT_EQ(status->code, 0);
    EXPECT_FALSE(s.AltScreen());
    EXPECT_TRUE(s.CursorVisible());
  }

  void ExpectSaveAndQuit(PtySession& s) {
    s.SendKey("Alt-S");
    ASSERT_TRUE(s.WaitForText("File has been saved!")) << s.ScreenText();
    s.SendKey("Enter");
    s.WaitQuiet();
    ExpectQuit(s);
  }

  // The program refuses the path: one line on the terminal naming it, a non-zero status,
  // the terminal as it was. Returns the status.
  int ExpectOneLineError(PtySession& s, const std::string& pathWord) {
    const auto status = s.WaitForExit();
    if (!status.has_value()) {
      ADD_FAILURE() << "the program did not end (hangs on " << pathWord << ")\n" << s.ScreenText();
      return -1;
    }
    EXPECT_TRUE(status->exited) << "killed by signal " << status->signal;
    EXPECT_NE(status->code, 0);
    EXPECT_FALSE(s.AltScreen());
    EXPECT_TRUE(s.CursorVisible());
    std::string text = TextAfterExit(s.Output());
    while (!text.empty() && text.back() == '\n') {
      text.pop_back();
    }
    EXPECT_NE(text.find(pathWord), std::string::npos) << "report: " << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << "more than one line: " << text;
    EXPECT_EQ(text.find("Thank You"), std::string::npos) << text;
    return status->exited ? status->code : -1;
  }

  static std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) {
      r += s;
    }
    return r;
  }
};

// Text values are kept byte for byte, so a file can hold anything a terminal obeys: erase
// the screen, reset it, leave the alternate screen, show the cursor, 8-bit CSI, DCS and
// OSC introducers. On screen each byte is its code page glyph; saved, it is the same byte.
TEST_F(HostileInput, ControlBytesInValuesShowAsGlyphsAndAreSavedUnchanged) {
  struct Value {
    const char* name;
    int row;
    std::string bytes;
    std::string glyphs;
  };
  // clang-format off
  const std::vector<Value> values = {
      {"4StartPath",    1,  "\x1b[2J\x1b[H\x1b" "c",         "←[2J←[H←c"},
      {"AutoExecPath",  3,  "\x1b[?1049l\x1b[?25h",           "←[?1049l←[?25h"},
      {"AutoExecParms", 4,  "\x01\x02\x07\x08\t\x0b\x0c\x0e\x0f\x10\x1b\x7f", "☺☻•◘○♂♀♫☼►←⌂"},
      {"HelpOptions",   8,  "\x9b" "2J\x90q\x9d" "0\x07\x9c", "¢2JÉq¥0•£"},
      {"HelpPath",      9,  "\x80\x81\xb0\xb1\xb2\xc9\xcd\xbb\xe1\xe9\xfb\xfe", "Çü░▒▓╔═╗ßΘ√■"},
      {"InstallPath",   12, "a\xff" "b",                      "a b"},
  };
  // clang-format on
  std::string file, saved;
  for (const Value& v : values) {
    file += std::string(v.name) + "=" + v.bytes + "\r\n";
    saved += TextLine(v.name, v.bytes);
  }
  WriteBytes(ini(), file);

  PtySession s(Options());
  ExpectMainScreen(s);
  for (const Value& v : values) {
    EXPECT_NE(s.RowText(v.row + 4).find(DirectiveRow(v.name, v.glyphs)), std::string::npos)
        << "row " << v.row + 4 << ": " << s.RowText(v.row + 4);
  }
  // The group tabs and the legend are still where the main screen put them.
  EXPECT_NE(s.RowText(11).find("Initialization"), std::string::npos) << s.RowText(11);
  EXPECT_NE(s.RowText(44).find("F5 - Key Mapping"), std::string::npos) << s.RowText(44);

  ExpectSaveAndQuit(s);
  EXPECT_EQ(ReadBytes(ini()), saved);
}

// A NUL byte, once the user said to edit the file anyway, ends a line as it does for the
// shell: in a value it ends the value, in a name it leaves the rest of the line a line of its
// own.
TEST_F(HostileInput, NulBytesEndLines) {
  using namespace std::string_literals;
  WriteBytes(ini(),
             "Hist\0ory=4096\r\nHelpPath=a\0b\r\nHistory=2048\r\n\0\0\0\0\r\nAlias=2048\r\n"s);

  PtySession s(Options());
  AnswerEditAnyway(s);
  ExpectMainScreen(s);
  EXPECT_NE(s.RowText(6).find(DirectiveRow("Alias", "2048")), std::string::npos) << s.RowText(6);
  EXPECT_NE(s.RowText(13).find(DirectiveRow("HelpPath", "a")), std::string::npos) << s.RowText(13);
  EXPECT_NE(s.RowText(14).find(DirectiveRow("History", "2048")), std::string::npos)
      << s.RowText(14);

  ExpectSaveAndQuit(s);
  // The lines the shell refuses stay as written: "Hist" (the start of several names), "ory",
  // "b" (the start of several names).
  EXPECT_EQ(ReadBytes(ini()),
            IniLine("Alias", "2048", "Size of alias list") + TextLine("HelpPath", "a") +
                IniLine("History", "2048", "Size of history list") + "Hist\r\nory=4096\r\nb\r\n");
}

// Lines of ten million bytes cannot be kept, which the program says, and the shell stops
// reading at the first, which the program says too; the lines after them still count.
TEST_F(HostileInput, TenMegabyteLinesLoad) {
  const std::string huge(10'000'000, 'x');
  WriteBytes(ini(),
             "HelpPath=" + huge + "\r\n" + std::string(10'000'000, 'A') + "\r\nHistory=2048\r\n");

  PtySession s(Options());
  ExpectNotKeptMessage(s, "Past zel's limits, not kept: 2 lines from line 1 on.");
  ExpectNotKeptMessage(s, "4DOS stops reading this file at line 1:");
  ExpectMainScreen(s);
  EXPECT_NE(s.RowText(14).find(DirectiveRow("History", "2048")), std::string::npos)
      << s.RowText(14);
  ExpectQuit(s);
}

// A megabyte of random bytes (without Ctrl-Z, which ends a file), edited anyway, loads, more
// lines with names than the program keeps, and a directive after it still counts.
TEST_F(HostileInput, BinaryGarbageLoads) {
  std::mt19937 random(8);
  std::string garbage(1 << 20, '\0');
  for (char& c : garbage) {
    c = static_cast<char>(random() & 0xff);
    if (c == '\x1a') {
      c = '\x1b';
    }
  }
  // The header puts History in [Primary] whatever section header the garbage held.
  WriteBytes(ini(), garbage + "\r\n[Primary]\r\nHistory=2048\r\n");

  PtySession s(Options());
  AnswerEditAnyway(s);
  ExpectNotKeptMessage(s, "Past zel's limits, not kept: ");
  ExpectNotKeptMessage(s, "4DOS stops reading this file at line ");  // a line of 512 or more
  ExpectMainScreen(s);
  EXPECT_NE(s.RowText(14).find(DirectiveRow("History", "2048")), std::string::npos)
      << s.RowText(14);
  ExpectQuit(s);
}

// A file of 100 MB is read through, a line at a time, without being held in memory: the
// directive at its end counts, and the program's peak resident size stays far below it.
TEST_F(HostileInput, HundredMegabyteFileLoadsInBoundedMemory) {
  const std::string comment =
      "; a comment line of about eighty bytes, repeated until the file is large enough\r\n";
  {
    fs::create_directories(ini().parent_path());
    std::ofstream out(ini(), std::ios::binary);
    for (size_t written = 0; written < 100'000'000; written += comment.size()) {
      out << comment;
    }
    out << "History=2048\r\n";
  }

  PtySession s(Options());
  ExpectMainScreen(s);
  EXPECT_NE(s.RowText(14).find(DirectiveRow("History", "2048")), std::string::npos)
      << s.RowText(14);
  std::ifstream status("/proc/" + std::to_string(s.pid()) + "/status");
  long peakKb = -1;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) {
      peakKb = std::stol(line.substr(6));
    }
  }
  if (peakKb >= 0) {
    EXPECT_LT(peakKb, 64 * 1024) << "peak resident size in kB";
  }
  ExpectQuit(s);
}

// Bytes a terminal obeys, in a ColorDir extension and in a key text, show as glyphs on the
// ColorDir screen and the key mapping screen.
TEST_F(HostileInput, ControlBytesInColorDirAndKeyTextsShowAsGlyphs) {
  WriteBytes(ini(), "ColorDir=\x1b[2J:red\r\nBackspace=\x1b\r\n");

  PtySession s(Options());
  ExpectMainScreen(s);
  s.SendKey("F6");
  ASSERT_TRUE(s.WaitForText("Extensions")) << s.ScreenText();
  s.SendKey("Right");  // the cursor off the extension, to the first free slot
  s.WaitQuiet();
  EXPECT_NE(s.RowText(5).find("1 -  ←[2"), std::string::npos) << s.RowText(5);
  EXPECT_EQ(s.PcAttributeAt(13, 5), 4);  // the extension in its group's colour, red
  EXPECT_TRUE(s.AltScreen());
  s.SendKey("F6");
  s.WaitQuiet();
  s.SendKey("F5");
  EXPECT_TRUE(s.WaitForText("Key Mapping Directives")) << s.ScreenText();
  s.WaitQuiet();
  EXPECT_NE(s.ScreenText().find("←"), std::string::npos) << s.ScreenText();
  EXPECT_TRUE(s.AltScreen());
  EXPECT_FALSE(s.CursorVisible());
  s.SendKey("F5");
  s.WaitQuiet();
  ExpectQuit(s);
}

// Colour numbers far outside 0..15, from the file, are not taken as they stand: neither the
// main screen nor the ColorDir screen shows them; the lines the shell refuses are saved as
// they were written, and the ColorDir numbers are not written back.
TEST_F(HostileInput, OutOfRangeColourNumbersAreNotTakenAsTheyStand) {
  WriteBytes(ini(), "StdColors=100 On 300\r\nInputColors=-5 On -9\r\nColorDir=EXE:300 On 999\r\n");

  PtySession s(Options());
  ExpectMainScreen(s);
  for (int i = 0; i < 3; ++i) {
    s.SendKey("Right");
    s.WaitQuiet();
  }
  ASSERT_TRUE(s.WaitForText("Color Directives")) << s.ScreenText();
  EXPECT_EQ(s.RowText(8).find("-5"), std::string::npos) << s.RowText(8);
  EXPECT_EQ(s.RowText(15).find("100"), std::string::npos) << s.RowText(15);
  s.SendKey("F6");
  ASSERT_TRUE(s.WaitForText("Extensions")) << s.ScreenText();
  s.WaitQuiet();
  EXPECT_NE(s.RowText(5).find("EXE"), std::string::npos) << s.RowText(5);
  EXPECT_EQ(s.RowText(3).find("999"), std::string::npos) << s.RowText(3);
  s.SendKey("F6");
  s.WaitQuiet();
  ExpectSaveAndQuit(s);
  const std::string saved = ReadBytes(ini());
  // 300 is no colour; "-5 On -9" is 5 On 9, for a dash parts colour words.
  EXPECT_NE(saved.find("\r\nStdColors=100 On 300\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("InputColors = 5 On 9 "), std::string::npos) << saved;
  EXPECT_EQ(saved.find("999"), std::string::npos) << saved;
}

// A ColorDir line of 160 000 characters and a FileCompletion line of 100 000: the reader
// keeps what its texts hold and the ColorDir screen shows its 35 groups. The FileCompletion
// text kept still makes a line longer than the shell reads, so saving is refused with the
// reason and the file stays as it was.
TEST_F(HostileInput, OverlongColorDirAndFileCompletionLinesAreBounded) {
  std::string colorDir;
  for (int i = 0; i < 20'000; ++i) {
    colorDir += "EXE:RED;";
  }
  const std::string original = "ColorDir=" + colorDir +
                               "\r\nFileCompletion=" + std::string(100'000, 'x') +
                               "\r\nHistory=2048\r\n";
  WriteBytes(ini(), original);

  PtySession s(Options());
  ExpectNotKeptMessage(s, "4DOS stops reading this file at line 1:");
  ExpectMainScreen(s);
  EXPECT_NE(s.RowText(14).find(DirectiveRow("History", "2048")), std::string::npos)
      << s.RowText(14);
  s.SendKey("F6");
  ASSERT_TRUE(s.WaitForText("Extensions")) << s.ScreenText();
  s.WaitQuiet();
  EXPECT_NE(s.RowText(39).find("35 -  EXE"), std::string::npos) << s.RowText(39);
  EXPECT_NE(s.RowText(3).find("[210/500]"), std::string::npos) << s.RowText(3);
  s.SendKey("F6");
  s.WaitQuiet();
  s.SendKey("Alt-S");
  ASSERT_TRUE(s.WaitForText("Not saved")) << s.ScreenText();
  EXPECT_NE(s.RowText(25).find("Not saved: FileCompletion line of 1065 chars; 4DOS reads 511."),
            std::string::npos)
      << s.RowText(25);
  s.SendKey("Enter");
  s.WaitQuiet();
  EXPECT_TRUE(ReadBytes(ini()) == original);
  ExpectQuit(s);
}

TEST_F(HostileInput, DirectoryAsIniPathEndsWithOneLineError) {
  fs::create_directories(root_ / "inidir");

  PtySession s(Options({"inidir"}));
  ExpectOneLineError(s, "inidir");
  EXPECT_TRUE(fs::is_directory(root_ / "inidir"));
  EXPECT_TRUE(fs::is_empty(root_ / "inidir"));
}

// Opening a FIFO waits for a writer that never comes: the program must not wait with it.
TEST_F(HostileInput, FifoAsIniPathEndsWithOneLineError) {
  ASSERT_EQ(mkfifo((root_ / "inififo").c_str(), 0644), 0) << std::strerror(errno);

  PtySession s(Options({"inififo"}));
  ExpectOneLineError(s, "inififo");
  EXPECT_TRUE(fs::is_fifo(root_ / "inififo"));
}

// A file the user may not read can neither be read nor created: the I/O error of the open
// ends the program with EACCES, and the file is left alone.
TEST_F(HostileInput, UnreadableIniFileEndsWithOneLineError) {
  const std::string content = "History=2048\r\n";
  WriteBytes(ini(), content);
  fs::permissions(root_ / "4dos", fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
  fs::permissions(ini(), fs::perms::none);

  SessionOptions options = Options();
  if (geteuid() == 0) {
    // Root reads every file: run the program as nobody.
    if (access("/usr/bin/setpriv", X_OK) != 0) {
      GTEST_SKIP() << "running as root without setpriv";
    }
    options.args = {"--reuid=65534", "--regid=65534", "--clear-groups", "--", options.program};
    options.program = "/usr/bin/setpriv";
  }
  PtySession s(options);
  EXPECT_EQ(ExpectOneLineError(s, "4dos.ini"), EACCES);

  fs::permissions(ini(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(ini()), content);
}

}  // namespace
}  // namespace zel::e2e
