// Alt-S and Alt-X of the main screen's key reader, and the exit path.
#pragma once

#include <string_view>

namespace zel {

// The message in the window over the middle of the main screen, until a key is pressed;
// then the main screen again.
void ShowMessageUntilKey(std::string_view message);

// Writes the INI file and confirms it (or names why it could not) in the message window;
// one key, then the main screen again.
void SaveCommand();
// Ends the program; with unsaved changes it first asks Yes/No/Cancel. Returns on Cancel, and
// when the save asked for could not be done.
void QuitCommand();
// The termination hook of the program: with unsaved edits, they go to FILE.save beside the
// INI file, and standard error says where (or why they could not).
void SaveOnTermination(int signal);
// The start-up text mode back, the farewell line, status 0.
[[noreturn]] void ExitProgram();

}  // namespace zel
