// The ColorDir editor (F6, and Enter on ColorDir).
#pragma once

namespace zel {

// Runs until F6, then draws the main screen.
void ColorDirScreen();

}  // namespace zel
