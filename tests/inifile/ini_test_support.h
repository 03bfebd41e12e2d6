// Shared by the INI file tests: fixture paths, directive numbers by name, and what a finding
// of the check says.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "inifile/file_access.h"
#include "inifile/ini_file.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "support/files.h"
#include "support/fresh_process.h"

namespace zel {

inline std::string FixturePath(std::string_view name) {
  return std::string(ZEL_TEST_DATA) + "/inifile/data/" + std::string(name);
}

// The number of the general or key directive with that INI name; 0 when none has it.
inline DirectiveNumber NumberOf(std::string_view name) {
  for (DirectiveNumber n = 1; n < DirectiveSlots; ++n) {
    if (DirectiveName(n) == name) {
      return n;
    }
  }
  return 0;
}

// Whether a finding of the check says that a save changes or drops its line.
inline bool SaysASaveChangesIt(std::string_view message) {
  return message.find("a save drops") != std::string_view::npos ||
         message.find("a save writes the") != std::string_view::npos ||
         message.find("a save writes it as") != std::string_view::npos ||
         message.find("a save writes it in") != std::string_view::npos ||
         message.find("is cut to") != std::string_view::npos;
}

}  // namespace zel
