// Stand-ins for parts of other layers that have not landed yet, so that the program links.
// Each is weak and is removed as soon as the real definition exists.
#include <optional>
#include <string_view>

#include "help/key_help.h"
#include "inifile/ini_file.h"

namespace zel {

// clang-format off
[[gnu::weak]] std::optional<IoFailure> EnsureIniFile(std::string_view) { return std::nullopt; }  // stand-in
[[gnu::weak]] std::optional<IoFailure> ReadIniFile(std::string_view) { return std::nullopt; }    // stand-in
[[gnu::weak]] std::optional<IoFailure> WriteIniFile(std::string_view) { return std::nullopt; }   // stand-in
[[gnu::weak]] HelpText KeyHelpText(int) { return {}; }                                          // stand-in
// clang-format on

}  // namespace zel
