// Alt-S and Alt-X: the message window, the answers to the prompt, and a save that fails.
#include <cerrno>
#include <filesystem>
#include <string>

#include "inifile/file_access.h"
#include "shell_fixture.h"

namespace zel {
namespace {

constexpr std::string_view SavedLine = "        File has been saved! Press a key to contiune. ";
constexpr std::string_view PromptLine =
    "File has not been saved, do you want to save? (Yes/No/Cancel) ";
constexpr std::string_view Farewell = "Thank You for using ZEL.\n\n";

class SaveQuit : public ShellTest {
 protected:
  // Runs the script to its end expecting the program to end; returns the exit status.
  int RunToExit(std::string_view script) {
    console_.Push(Keys(script));
    try {
      MainLoop();
    } catch (const ProcessEnded& ended) {
      EXPECT_EQ(ended.toStdout, Farewell);
      EXPECT_FALSE(console_.fullScreen());
      return ended.status;
    } catch (const KeyScriptEnded&) {
      ADD_FAILURE() << "the program did not end";
    }
    return -1;
  }

  // The Pri/Sec window, which the message window covered, is whole again.
  void ExpectMainScreenBack() {
    EXPECT_EQ(console_.Text(59, 23, 18), "    Secondary     ");
    EXPECT_EQ(console_.Text(5, 23, 10), " TreePath ");
    EXPECT_EQ(+console_.AttributeAt(57, 24), 53);
  }

  void ExpectMessageWindow(std::string_view message) {
    const TextMemory& shown = console_.shown();
    EXPECT_EQ(shown.At(8, 23).character, 0xC9);
    EXPECT_EQ(+shown.At(8, 23).attribute, 1);
    EXPECT_EQ(TextAt(9, 23, 3), " \xFE ");
    EXPECT_EQ(+shown.At(10, 23).attribute, 15);
    EXPECT_EQ(+shown.At(73, 24).attribute, 5);  // shadow
    std::string row;
    for (size_t i = 0; i < message.size(); ++i) {
      row += static_cast<char>(shown.At(10 + static_cast<int>(i), 25).character);
      EXPECT_EQ(+shown.At(10 + static_cast<int>(i), 25).attribute, 14) << "column " << 10 + i;
    }
    EXPECT_EQ(row, message);
  }
};

TEST_F(SaveQuit, AltSWritesTheFileAndConfirmsUntilAnyKey) {
  StartOn("[Primary]\r\nHistory=2048\r\n");
  CurrentValue(2) = "2048";
  modified = true;
  Run("Down*3 Alt-S");
  ExpectMessageWindow(SavedLine);
  EXPECT_FALSE(modified);
  EXPECT_NE(Contents(IniPath()).find("Alias = 2048"), std::string::npos);
  EXPECT_EQ(Contents(BackupFile()), "[Primary]\r\nHistory=2048\r\n");
  // An extended key closes it; the main screen is back with the cursor on the same row.
  // (A run that ends inside a modal wait cannot be resumed: the keys go in one script.)
  FreshProcess();
  StartOn();
  Run("Down*3 Alt-S F1");
  ExpectMainScreenBack();
  EXPECT_EQ(+console_.AttributeAt(5, 8), 94);
}

TEST_F(SaveQuit, AltSWithoutChangesStillSavesAndAltXThenEndsAtOnce) {
  StartOn();
  Run("Alt-S");
  ExpectMessageWindow(SavedLine);
  EXPECT_TRUE(std::filesystem::exists(BackupFile()));
  EXPECT_EQ(RunToExit("Right Alt-X"), 0);
}

TEST_F(SaveQuit, AltXWithoutChangesEndsWithoutAPrompt) {
  StartOn();
  EXPECT_EQ(RunToExit("Down Alt-X"), 0);
  EXPECT_EQ(console_.Text(1, 1, 24), "Thank You for using ZEL.");
}

TEST_F(SaveQuit, ThePromptIgnoresEverythingButYesNoAndCancel) {
  StartOn();
  Run("Down*2 Del Down Alt-X Esc Enter Down F1 x Space");
  ExpectMessageWindow(PromptLine);
  EXPECT_EQ(console_.Text(10, 25, 62), PromptLine);
  FreshProcess();
  StartOn();
  Run("Down*2 Del Down Alt-X Esc Enter Down F1 x Space c");
  ExpectMainScreenBack();
  EXPECT_EQ(cursorRow, 4);
  EXPECT_TRUE(modified);
}

struct AnswerCase {
  std::string_view answer;
  bool ends;
  bool saves;
};
constexpr AnswerCase answerCases[] = {
    {"y", true,  true },
    {"Y", true,  true },
    {"n", true,  false},
    {"N", true,  false},
    {"c", false, false},
    {"C", false, false},
};

TEST_F(SaveQuit, AnswersToThePrompt) {
  for (const AnswerCase& c : answerCases) {
    SCOPED_TRACE(std::string(c.answer));
    FreshProcess();
    std::filesystem::remove(BackupFile());
    StartOn("[Primary]\r\nHistory=1024\r\n");
    CurrentValue(10) = "2048";
    modified = true;
    if (c.ends) {
      EXPECT_EQ(RunToExit("Alt-X " + std::string(c.answer)), 0);
    } else {
      Run("Alt-X " + std::string(c.answer));
    }
    EXPECT_EQ(Contents(IniPath()).find("History = 2048") != std::string::npos, c.saves);
    EXPECT_EQ(std::filesystem::exists(BackupFile()), c.saves);
  }
}

TEST_F(SaveQuit, AFailedSaveNamesTheReasonAndKeepsTheEdits) {
  StartOn();
  CurrentValue(10) = "2048";
  modified = true;
  std::filesystem::remove_all(directory_);  // the INI file's directory is gone
  Run("Down Alt-S");
  // What failed is the folder, named from its end where the whole path does not fit.
  const std::string tail = directory_.string().substr(directory_.string().size() - 7);
  EXPECT_EQ(console_.Text(10, 25, 62),
            "Not saved: ..." + tail + ": No such file or directory. Press a key.");
  EXPECT_EQ(+console_.AttributeAt(10, 25), 14);
  EXPECT_TRUE(modified);
  Run("Down Alt-S a");  // a key closes the message; the program goes on
  ExpectMainScreenBack();
  EXPECT_EQ(cursorRow, 2);
  EXPECT_EQ(CurrentValue(10), "2048");
  // The cause gone, saving works.
  std::filesystem::create_directories(directory_);
  Run("Alt-S");
  ExpectMessageWindow(SavedLine);
  EXPECT_FALSE(modified);
  EXPECT_NE(Contents(IniPath()).find("History = 2048"), std::string::npos);
}

struct LongLineCase {
  std::string file;
  std::string_view message;  // the longest form that fits the window
};
// Eleven groups of thirteen extensions: a text of 605 characters.
std::string LongColorDirLine() {
  std::string line = "ColorDir = ";
  for (int g = 0; g < 11; ++g) {
    line += "ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC:15;";
  }
  return line + "\r\n";
}
const LongLineCase longLineCases[] = {
    {LongColorDirLine(), "Not saved: ColorDir line of 616 characters; 4DOS reads 511."},
    { "[Secondary]\r\nFileCompletion = " + std::string(1048,     'x') + "\r\n",
     "Not saved: Secondary FileCompletion line, 1065 chars; max 511."},
};

TEST_F(SaveQuit, RefusesALineLongerThanTheShellReadsAndKeepsTheFileAndTheEdits) {
  for (const LongLineCase& c : longLineCases) {
    SCOPED_TRACE(c.message);
    FreshProcess();
    std::filesystem::remove(BackupFile());
    console_.Push(Keys("Enter"));  // past the notice that 4DOS stops reading at the line
    StartOn(c.file);
    CurrentValue(10) = "2048";
    modified = true;
    Run("Alt-S");
    EXPECT_EQ(console_.Text(10, 25, 62),
              std::string(c.message) + std::string(62 - c.message.size(), ' '));
    EXPECT_EQ(Contents(IniPath()), c.file);
    EXPECT_FALSE(std::filesystem::exists(BackupFile()));
    EXPECT_TRUE(modified);
  }
}

TEST_F(SaveQuit, RefusesMoreKeyLinesThanTheShellTakesAndKeepsTheFile) {
  std::string file = "[Secondary]\r\n";
  for (int i = 1; i <= 61; ++i) {
    file += "Help = @" + std::to_string(i) + "\r\n";
  }
  StartOn(file);
  modified = true;
  Run("Alt-S");
  const std::string_view message = "Not saved: 61 keys in [Secondary]; 4DOS takes 60.";
  EXPECT_EQ(console_.Text(10, 25, 62),
            std::string(message) + std::string(62 - message.size(), ' '));
  EXPECT_EQ(Contents(IniPath()), file);
  EXPECT_TRUE(modified);
}

TEST_F(SaveQuit, YesAtThePromptDoesNotEndOnALineTooLongForTheShell) {
  const std::string file = LongColorDirLine();
  console_.Push(Keys("Enter"));  // past the notice that 4DOS stops reading at the line
  StartOn(file);
  modified = true;
  Run("Alt-X y");
  EXPECT_EQ(console_.Text(10, 25, 25), "Not saved: ColorDir line ");
  Run("Alt-X y Enter");
  ExpectMainScreenBack();
  EXPECT_TRUE(modified);
  EXPECT_EQ(Contents(IniPath()), file);
  EXPECT_EQ(RunToExit("Alt-X n"), 0);
}

TEST_F(SaveQuit, AFailedBackupNamesWhereItFailedOnTheHost) {
  StartOn();
  ::setenv("ZEL_DRIVE_C", "/z", 1);
  ArmFileFault(FileOperation::Create, 1, EACCES);  // the backup's, the first file created
  Run("Alt-S");
  EXPECT_EQ(console_.Text(10, 25, 62),
            "Not saved: /z: Permission denied. Press a key.                ");  // its folder
  ResetFileFaults();
}

TEST_F(SaveQuit, YesAtThePromptDoesNotEndWhenTheSaveFails) {
  StartOn();
  CurrentValue(10) = "2048";
  modified = true;
  std::filesystem::remove_all(directory_);
  Run("Alt-X y");
  EXPECT_EQ(console_.Text(10, 25, 11), "Not saved: ");
  Run("Alt-X y Enter");
  EXPECT_TRUE(modified);
  ExpectMainScreenBack();
  EXPECT_EQ(RunToExit("Alt-X n"), 0);
}

}  // namespace
}  // namespace zel
