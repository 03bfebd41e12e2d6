// zel --check: a file read as the editor reads it, and what a save would change or drop in
// it, or the shell would refuse, printed as FILE:LINE: message.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zel {

// Exit status: no finding but notes, some other finding, a usage or input/output error.
constexpr int CheckClean = 0;
constexpr int CheckFindings = 1;
constexpr int CheckFailed = 2;

// The report of the file at `path` (empty: the default path), one line per finding, with
// the status; `error` receives the input/output error report when the file cannot be read.
struct CheckReport {
  std::string lines;
  std::string error;
  int status = CheckClean;
};
CheckReport CheckFile(std::string_view path);
// The same, each line handed to `out` as it is made; returns the status.
int WriteCheck(std::string_view path, const std::function<void(std::string_view)>& out,
               std::string& error);

// CheckFile on standard output and standard error; returns the status.
int RunCheck(std::string_view path);

}  // namespace zel
