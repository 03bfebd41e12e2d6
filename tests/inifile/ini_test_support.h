// Shared by the INI file tests: a fresh model as start-up leaves it before the file is read,
// a scratch directory that is drive C:, byte-exact file comparison and fixture paths.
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
#include "inifile/fresh_model.h"
#include "inifile/ini_file.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/key_directives.h"
#include "model/section_values.h"

namespace zel {

inline std::string FixturePath(std::string_view name) {
  return std::string(ZEL_TEST_DATA) + "/inifile/data/" + std::string(name);
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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

// Reports the first line (ended by LF) where the two texts differ.
inline ::testing::AssertionResult SameBytes(std::string_view actual, std::string_view expected) {
  if (actual == expected) {
    return ::testing::AssertionSuccess();
  }
  size_t line = 1;
  size_t start = 0;
  for (size_t i = 0; i < actual.size() && i < expected.size() && actual[i] == expected[i]; ++i) {
    if (actual[i] == '\n') {
      ++line;
      start = i + 1;
    }
  }
  auto lineAt = [start](std::string_view text) {
    std::string_view rest = start < text.size() ? text.substr(start) : std::string_view();
    return std::string(rest.substr(0, rest.find('\n')));
  };
  return ::testing::AssertionFailure()
         << "first difference on line " << line << "\n  actual:   \"" << lineAt(actual)
         << "\"\n  expected: \"" << lineAt(expected) << "\"\n  (sizes " << actual.size() << " and "
         << expected.size() << ")";
}

// A scratch directory per test, which is also the root of drive C:, so that the backup
// "c:\4dosini.bak" lands in it.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zel-ini-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    path_ = pattern;
    setenv("ZEL_DRIVE_C", path_.c_str(), 1);
  }
  ~ScratchDirectory() {
    unsetenv("ZEL_DRIVE_C");
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
  std::string backup() const { return *this / "4dosini.bak"; }

  // The names of every entry, sorted, for checking that nothing was left behind.
  std::string Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const std::string& name : names) {
      listing += name + " ";
    }
    return listing;
  }

 private:
  std::string path_;
};

}  // namespace zel
