// The progress line of the reader and writer on row 50, shown through the hook that the
// shell installs (SetIniScreenWriter).
#pragma once

#include <cstdint>
#include <string_view>

namespace zel {

constexpr int StatusRow = 50;
constexpr uint8_t StatusAttribute = 46;  // yellow on green

// Writes the text at the column of row 50; nothing when no writer is installed.
void ShowStatusText(int column, std::string_view text);

}  // namespace zel
