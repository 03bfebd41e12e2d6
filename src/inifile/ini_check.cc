// Telling a file given by mistake (a program, an archive, a document) from a 4DOS.INI file
// before it is edited: an INI file is text, and it has at least one directive line.
#include <optional>
#include <string>
#include <string_view>

#include "inifile/file_access.h"
#include "inifile/ini_file.h"

namespace zel {
namespace {

// Looks at the bytes the reader takes, one at a time: NUL bytes, and whether some line has
// a name before an "=" (a comment line, starting with ";", does not count).
class LineCheck {
 public:
  void Add(int c) {
    empty_ = false;
    if (c == 0) {
      nul_ = true;
    }
    if (c == '\n') {
      nameSeen_ = lineDone_ = false;
    } else if (lineDone_) {
      // a value or a comment
    } else if (c == '=') {
      directive_ = directive_ || nameSeen_;
      lineDone_ = true;
    } else if (c == ';' && !nameSeen_) {
      lineDone_ = true;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      nameSeen_ = true;
    }
  }
  std::optional<std::string> Reason() const {
    if (empty_) {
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
  bool empty_ = true;
  bool nul_ = false;
  bool directive_ = false;
  bool nameSeen_ = false;
  bool lineDone_ = false;  // past the line's "=" or inside its comment
};

std::optional<std::string> ReasonOf(TextReader& in) {
  LineCheck check;
  for (int c; (c = in.Next()) != TextReader::EndOfFile;) {
    check.Add(c);
  }
  return check.Reason();
}

}  // namespace

std::optional<std::string> UnlikelyIniBufferReason(std::string_view bytes) {
  TextReader in(bytes);
  return ReasonOf(in);
}

}  // namespace zel
