// Telling a file given by mistake (a program, an archive, a document) from a 4DOS.INI file
// before it is edited: an INI file is text, and the shell reads a setting in at least one
// of its lines.
#include <optional>
#include <string>
#include <string_view>

#include "inifile/file_access.h"
#include "inifile/ini_file.h"
#include "inifile/line_records.h"

namespace zel {

namespace {

// A line that reads as a directive line: a setting with "=" or under its whole name, or a
// name the shell does not know before an "=".
bool LooksLikeDirective(std::string_view lineBytes, const LineRecord& r) {
  switch (r.form) {
    case LineForm::Setting:
      return r.equalsSeen || (r.exactName && !r.value.empty());
    case LineForm::UnknownName:
    case LineForm::Ambiguous:
    case LineForm::Foreign:
      return r.trailer.Of(lineBytes).find('=') != std::string_view::npos;
    default:
      return false;
  }
}

// Looks at the lines the shell reads, fed in pieces: NUL bytes, and a directive line.
class FileCheck {
 public:
  void Feed(std::string_view piece) {
    stream_.Feed(piece, [this](const LineRecord& r, std::string_view b) { Look(r, b); });
  }
  std::optional<std::string> Reason() {
    stream_.Finish([this](const LineRecord& r, std::string_view b) { Look(r, b); });
    if (!content_) {
      return std::nullopt;
    }
    if (nul_) {
      return "it contains NUL bytes.";
    }
    if (!directive_) {
      return "it has no line of the form name=value.";
    }
    return std::nullopt;
  }

 private:
  void Look(const LineRecord& r, std::string_view lineBytes) {
    if (ended_ || r.form == LineForm::EndOfFile) {
      ended_ = true;  // the shell reads nothing after it
      return;
    }
    content_ = true;
    // A NUL ends a line for the shell, but no text file has one.
    nul_ = nul_ || lineBytes.ends_with('\0');
    directive_ = directive_ || LooksLikeDirective(lineBytes, r);
  }

  RecordStream stream_{512};
  bool ended_ = false;
  bool content_ = false;
  bool nul_ = false;
  bool directive_ = false;
};

}  // namespace

std::optional<std::string> UnlikelyIniBufferReason(std::string_view bytes) {
  FileCheck check;
  check.Feed(bytes);
  return check.Reason();
}

std::optional<std::string> UnlikelyIniReason(std::string_view path) {
  RawReader in;
  if (in.Open(path)) {
    return std::nullopt;
  }
  FileCheck check;
  char block[16 * 1024];
  for (size_t read = 0; !in.Read(block, sizeof block, read) && read > 0;) {
    check.Feed(std::string_view(block, read));
  }
  return check.Reason();
}

}  // namespace zel
