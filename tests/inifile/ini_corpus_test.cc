// Real INI files, when a collection of them is at hand: none is taken for a file given by
// mistake, each loads and saves without an error, every line no directive reads comes back
// byte for byte, the backup holds the file as it was, and loading the saved file and saving
// it again gives the same bytes; the check names lines of the file, and in the saved file
// nothing a save would change.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "inifile/ini_test_support.h"
#include "model/kept_lines.h"

namespace zel {
namespace {

std::filesystem::path CorpusDirectory() {
  if (const char* corpus = std::getenv("ZEL_INI_CORPUS"); corpus != nullptr) {
    return corpus;
  }
  return std::filesystem::path(ZEL_TEST_DATA) / "../../shared/corpus/ini";
}

std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    end = end == std::string_view::npos ? bytes.size() : end;
    std::string line(bytes.substr(start, end - start));
    std::erase(line, '\r');
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

bool IsDirectiveName(std::string_view name) {
  // The spellings older files use for directives of the catalogue.
  for (std::string_view old :
       {"CDWinLeft", "CDWinTop", "CDWinWidth", "CDWinHieght", "CDWinColors"}) {
    if (EqualCaseBlind(name, old)) {
      return true;
    }
  }
  for (DirectiveNumber n = 1; n < EmptyKeySlot; ++n) {
    const std::string_view directive = DirectiveName(n);
    if (!directive.empty() &&
        (EqualCaseBlind(name, directive) ||
         (name.starts_with('2') && EqualCaseBlind(name.substr(1), directive)))) {
      return true;
    }
  }
  return false;
}

// The lines of the file that a save must give back as they are: those with a name and "="
// that no directive has, and the sections the shell skips, headers and all.
std::vector<std::string> LinesKeptAsTheyAre(std::string_view file) {
  std::vector<std::string> kept;
  bool skipped = false;
  for (const std::string& line : Lines(file)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == ';') {
      continue;
    }
    if (line[start] == '[') {
      const std::string word = line.substr(start, line.find_first_of(" \t;", start) - start);
      if (word.size() >= 3 && word.back() == ']') {
        skipped = !EqualCaseBlind(word, "[4DOS]") && !EqualCaseBlind(word, "[Primary]") &&
                  !EqualCaseBlind(word, "[Secondary]");
        if (skipped) {
          kept.push_back(line);
        }
        continue;
      }
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos || equals == start) {
      continue;
    }
    std::string name = line.substr(start, equals - start);
    std::erase(name, ' ');
    if (skipped || !IsDirectiveName(name)) {
      kept.push_back(line);
    }
  }
  return kept;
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
    // never asked about
    EXPECT_EQ(UnlikelyIniBufferReason(ReadBytes(entry.path().string())), std::nullopt);
    ScratchDirectory scratch;
    const std::string path = scratch / "4dos.ini";
    const std::string original = ReadBytes(entry.path().string());
    WriteBytes(path, original);
    std::string saved[2];
    for (int run = 0; run < 2; ++run) {
      FreshModel();
      std::optional<IoFailure> failure = ReadIniFile(path);
      ASSERT_FALSE(failure.has_value()) << failure->Report();
      EXPECT_EQ(LastLoadNotKept().count, 0);
      for (int save = 1; save <= 2; ++save) {
        failure = WriteIniFile(path);
        ASSERT_FALSE(failure.has_value()) << failure->Report();
      }
      saved[run] = ReadBytes(path);
      // The file as the run found it, whatever the second save wrote.
      EXPECT_EQ(ReadBytes(scratch.backup()), run == 0 ? original : saved[0]);
    }
    EXPECT_TRUE(SameBytes(saved[1], saved[0]));

    const std::vector<std::string> savedLines = Lines(saved[0]);
    for (const std::string& line : LinesKeptAsTheyAre(original)) {
      EXPECT_NE(std::find(savedLines.begin(), savedLines.end(), line), savedLines.end())
          << "not saved: " << line;
    }

    const int lines = static_cast<int>(std::count(original.begin(), original.end(), '\n')) + 1;
    FreshModel();
    std::vector<ReadFinding> findings;
    ASSERT_FALSE(CheckIniFile(entry.path().string(), findings).has_value());
    for (const ReadFinding& f : findings) {
      EXPECT_TRUE(f.line >= 1 && f.line <= lines) << f.line << ": " << f.message;
    }
    FreshModel();
    for (const ReadFinding& f : CheckIniBuffer(saved[0])) {
      EXPECT_FALSE(SaysASaveChangesIt(f.message)) << f.line << ": " << f.message;
    }
  }
  EXPECT_GT(files, 0);
}

// Two files of the collection set directives of the newer shell: they are settings now, read
// with the values the lines give, and no longer kept lines.
TEST(IniCorpus, ReadsTheNewerDirectivesTheFilesSet) {
  struct Setting {
    std::string_view file, directive, value;
  };
  constexpr Setting settings[] = {
      {"mellini-1994-4dosini5.ini", "ChangeTitle",    "No" },
      {"mellini-1994-4dosini5.ini", "CopyEA",         "No" },
      {"mellini-1994-4dosini5.ini", "DRSets",         "No" },
      {"mellini-1994-4dosini5.ini", "FineSwap",       "No" },
      {"mellini-1994-4dosini5.ini", "Reduce",         "Yes"},
      {"mellini-1994-4dosini5.ini", "ReserveTPA",     "Yes"},
      {"vdosplus-app-4dos.ini",     "CompleteHidden", "No" },
      {"vdosplus-app-4dos.ini",     "CopyPrompt",     "Yes"},
  };
  const std::filesystem::path corpus = CorpusDirectory();
  for (const Setting& s : settings) {
    const std::filesystem::path file = corpus / s.file;
    if (!std::filesystem::is_regular_file(file)) {
      GTEST_SKIP() << "no " << file;
    }
    SCOPED_TRACE(std::string(s.file) + " " + std::string(s.directive));
    FreshModel();
    ASSERT_FALSE(ReadIniFile(file.string()).has_value());
    const DirectiveNumber n = NumberOf(s.directive);
    ASSERT_NE(n, 0);
    EXPECT_EQ(ValueOf(Primary, n).view(), s.value);
    EXPECT_TRUE(ValueOf(Primary, n).stated());
    for (int i = 0; i < keptLines.count(); ++i) {
      EXPECT_FALSE(keptLines.TextOf(i).starts_with(s.directive)) << keptLines.TextOf(i);
    }
  }
}

}  // namespace
}  // namespace zel
