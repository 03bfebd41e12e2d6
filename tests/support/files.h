// Files for the tests: whole files read and written byte for byte, a byte-exact comparison that
// names the first differing line, and a scratch directory per test that is drive C:.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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

// The names in a directory, sorted, each followed by a blank.
inline std::string Listing(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) {
    listing += name + " ";
  }
  return listing;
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
  std::string Listing() const { return zel::Listing(path_); }

 private:
  std::string path_;
};

}  // namespace zel
