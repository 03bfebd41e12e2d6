// zel --check: the model as start-up prepares it, the file read into it with the reader's
// findings, and the findings printed in the form compilers use.
#include "shell/check.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "inifile/ini_file.h"
#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "shell/startup.h"

namespace zel {

namespace {

// A message quotes bytes of the file: control characters and the bytes above 126 are shown
// as \xHH, so that they do not act on the terminal that shows the report.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte > 126) {
      constexpr char hex[] = "0123456789ABCDEF";
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

CheckReport CheckFile(std::string_view given) {
  CheckReport report;
  report.status = WriteCheck(
      given, [&report](std::string_view line) { report.lines += line; }, report.error);
  return report;
}

int WriteCheck(std::string_view given, const std::function<void(std::string_view)>& out,
               std::string& error) {
  const std::string path(given.empty() ? DefaultIniPath : given);
  ResetModel();
  BuildCatalogue();
  ResetSectionValues(Primary);
  ResetSectionValues(Secondary);
  std::vector<ReadFinding> findings;
  if (const std::optional<IoFailure> failure = CheckIniFile(path, findings)) {
    error = failure->Report() + "\n";
    return CheckFailed;
  }
  int status = CheckClean;
  const std::string shownPath = Printable(path);
  for (ReadFinding& finding : findings) {
    out(shownPath + ":" + std::to_string(finding.line) + ": " + (finding.note ? "note: " : "") +
        Printable(finding.message) + "\n");
    std::string().swap(finding.message);  // printed: its memory goes back at once
    if (!finding.note) {
      status = CheckFindings;
    }
  }
  // The count the saved box shows, for the whole file.
  if (const DroppedLines dropped = LinesASaveDrops(); dropped.count > 0) {
    out(shownPath + ": note: " + std::to_string(dropped.count) +
        (dropped.count == 1 ? " comment line" : " comment lines") +
        " not kept by a save (comments and blank lines)\n");
  }
  return status;
}

int RunCheck(std::string_view path) {
  std::string error;
  const int status = WriteCheck(
      path, [](std::string_view line) { std::fwrite(line.data(), 1, line.size(), stdout); }, error);
  std::fwrite(error.data(), 1, error.size(), stderr);
  return status;
}

}  // namespace zel
