// Real INI files, when a collection of them is at hand: none is taken for a file given by
// mistake, each loads and saves without an error, and loading the saved file and saving it
// again gives the same bytes; the check names lines of the file, and in the saved file
// nothing a save would change.
#include <filesystem>
#include <string>

#include "inifile/ini_test_support.h"

namespace zel {
namespace {

std::filesystem::path CorpusDirectory() {
  if (const char* corpus = std::getenv("ZEL_INI_CORPUS"); corpus != nullptr) {
    return corpus;
  }
  return std::filesystem::path(ZEL_TEST_DATA) / "../../shared/corpus/ini";
}

TEST(IniCorpus, EveryFileLoadsAndSavesToBytesThatSaveAgainUnchanged) {
  const std::filesystem::path corpus = CorpusDirectory();
  if (!std::filesystem::is_directory(corpus)) {
    GTEST_SKIP() << "no corpus at " << corpus;
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".md") {
      continue;
    }
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    EXPECT_EQ(UnlikelyIniReason(entry.path().string()), std::nullopt);  // never asked about
    ScratchDirectory scratch;
    const std::string path = scratch / "4dos.ini";
    WriteBytes(path, ReadBytes(entry.path().string()));
    std::string saved[2];
    for (std::string& bytes : saved) {
      ResetModelForLoad();
      std::optional<IoFailure> failure = ReadIniFile(path);
      ASSERT_FALSE(failure.has_value()) << failure->Report();
      failure = WriteIniFile(path);
      ASSERT_FALSE(failure.has_value()) << failure->Report();
      bytes = ReadBytes(path);
    }
    EXPECT_TRUE(SameBytes(saved[1], saved[0]));

    const std::string original = ReadBytes(entry.path().string());
    const int lines = static_cast<int>(std::count(original.begin(), original.end(), '\n')) + 1;
    ResetModelForLoad();
    std::vector<ReadFinding> findings;
    ASSERT_FALSE(CheckIniFile(entry.path().string(), findings).has_value());
    for (const ReadFinding& f : findings) {
      EXPECT_TRUE(f.line >= 1 && f.line <= lines) << f.line << ": " << f.message;
    }
    ResetModelForLoad();
    for (const ReadFinding& f : CheckIniBuffer(saved[0])) {
      EXPECT_EQ(f.message.find("a save "), f.message.find("a save keeps")) << f.message;
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace zel
