// The key mapping screen (F5).
#pragma once

namespace zel {

// Runs until F5; then draws the main screen and leaves commandKey at 63.
void RunKeyMappingScreen();
// The screen's options back to their initial state (start-up).
void ResetKeyMappingState();

}  // namespace zel
