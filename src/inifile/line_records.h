// The file as the shell reads it, before any meaning: its bytes cut into lines where the shell
// ends them, and each line as a record of its form, section, name and value. Pure: nothing
// here touches the model's values or a file, so a save can rewrite one line in place from
// its record and a check can judge a line from its record alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/directive_catalogue.h"
#include "model/shell_items.h"

namespace zel {

// A stretch of the file's bytes, by offset from the file's first byte.
struct ByteSpan {
  size_t start = 0;
  size_t length = 0;

  size_t end() const { return start + length; }
  bool empty() const { return length == 0; }
  std::string_view Of(std::string_view bytes) const { return bytes.substr(start, length); }
};

// The longest line the shell reads, without its line end; a longer one stops its reading.
constexpr size_t ShellReadLimit = 511;

// One line as the shell ends it: at CR LF, LF, CR, NUL, or a Ctrl-Z that is not the line's
// first byte. A Ctrl-Z as the first byte ends the file for the shell.
struct FileLine {
  int number = 0;  // 1-based, as a text editor counts: after CR LF, LF or CR alone
  ByteSpan text;   // the line without its line end
  ByteSpan end;    // its line end as written (1 or 2 bytes); empty at the end of the file
  // Starts with Ctrl-Z: text holds the rest of the file, which the shell never reads.
  bool endsFile = false;
};

// Every line of the bytes, in order; the spans cover the bytes without gap. No line for
// empty bytes.
std::vector<FileLine> SplitLines(std::string_view bytes);

// The same cut for bytes that come in pieces (a file too large to hold): each line as it is
// complete, with the first `keep` bytes of its text followed by its line end.
class LineCutter {
 public:
  explicit LineCutter(size_t keep) : keep_(keep) {}
  // take(const FileLine&, std::string_view lineBytes) for each line the piece completes.
  template <class Take>
  void Feed(std::string_view piece, Take&& take) {
    for (char c : piece) {
      Put(c, take);
    }
  }
  // After the last piece: the last line, if it has no line end.
  template <class Take>
  void Finish(Take&& take) {
    if (pendingReturn_) {
      pendingReturn_ = false;
      Emit("\r", take);
    }
    if (ended_ || length_ > 0) {
      FileLine line{
          number_, {lineStart_, offset_ - lineStart_},
           {offset_,    0                   },
           ended_
      };
      take(line, std::string_view(text_));
    }
  }

 private:
  template <class Take>
  void Put(char c, Take& take) {
    ++offset_;
    if (ended_) {
      return;
    }
    if (pendingReturn_) {
      pendingReturn_ = false;
      if (c == '\n') {
        Emit("\r\n", take);
        return;
      }
      Emit("\r", take);
    }
    if (c == '\x1a' && length_ == 0) {
      ended_ = true;
      text_.assign(1, c);
    } else if (c == '\r') {
      pendingReturn_ = true;
    } else if (c == '\n' || c == '\0' || c == '\x1a') {
      Emit(std::string_view(&c, 1), take);
    } else {
      if (text_.size() < keep_) {
        text_ += c;
      }
      ++length_;
    }
  }
  // The line up to the line end just read, which the offset has passed.
  template <class Take>
  void Emit(std::string_view end, Take& take) {
    const size_t endStart = lineStart_ + length_;
    const FileLine line{
        number_, {lineStart_, length_   },
         {endStart,   end.size()},
         false
    };
    text_ += end;
    take(line, std::string_view(text_));
    number_ += end[0] == '\r' || end[0] == '\n';
    lineStart_ = endStart + end.size();
    length_ = 0;
    text_.clear();
  }

  size_t keep_;
  size_t offset_ = 0;     // of the next byte
  size_t lineStart_ = 0;  // of the current line
  size_t length_ = 0;     // of the current line's text so far
  int number_ = 1;
  bool pendingReturn_ = false;  // a CR whose next byte decides its line end
  bool ended_ = false;          // a Ctrl-Z first in a line: the rest is one last line
  std::string text_;
};

// What a line is to the shell.
enum class LineForm : uint8_t {
  Blank,        // nothing, or blanks and tabs only
  Comment,      // ";" first after blanks
  Header,       // a section header as its first word: "[4DOS]", "[Secondary]", "[4NT]", ...
  BadHeader,    // "[" first, but no header the shell takes ("[ 4DOS ]", "[]"): refused
  Setting,      // a name the shell's table selects, and its value (perhaps none)
  Ambiguous,    // a prefix of several names: refused ("Ambiguous item name")
  UnknownName,  // a name the shell's table does not hold: refused ("Invalid item name")
  NoName,       // "=" first: refused
  Foreign,      // a line of a section the shell skips whole (its headers are Header lines)
  EndOfFile,    // starts with Ctrl-Z: the shell reads nothing from here on
};

// The section a line is in; for a header, the one it opens.
enum class LineSection : uint8_t {
  Top,        // before any header: read by the primary shell
  FourDos,    // after [4DOS]: read by the primary shell, and after [Secondary] by both
  Primary,    // after [Primary]: read by the primary shell
  Secondary,  // after [Secondary]: read by secondary shells
  Foreign,    // after any other header: read by no shell
};

// Where the reading stands before a line.
struct SectionState {
  LineSection section = LineSection::Top;
  bool secondarySeen = false;  // a [Secondary] header came earlier
  bool stopped = false;        // the shell stopped reading at an earlier line
};

struct LineRecord {
  FileLine line;
  LineForm form = LineForm::Blank;
  LineSection section = LineSection::Top;
  bool afterSecondary = false;  // a [Secondary] header came earlier
  bool unreadByShell = false;   // the shell stopped reading at an earlier line
  // The shell stops reading the file at this line, which it does not read either: longer than
  // ShellReadLimit, or the whole file one line without a line end. Its record is made as if
  // the shell read it.
  bool stopsShell = false;
  ByteSpan name;                    // the first word as written: a name, or a header; empty if none
  const ShellItem* item = nullptr;  // Setting: the shell's item the name selects
  bool exactName = false;           // Setting: the name is the item's whole name, not a prefix
  DirectiveNumber directive = 0;    // Setting: the catalogue's directive of the item; 0 if none
  bool equalsSeen = false;          // an "=" between the name and the value
  // Setting: the value as the item's parse type takes it: a String's rest of the line
  // (comment and trailing blanks included), a Colour's words up to a comment
  // (without the blanks before it), else one word, ending at a blank, a tab or ";". Empty when
  // only blanks or a comment follow the name: the shell then skips the line.
  ByteSpan value;
  // What follows the value (or the name, with no value) to the line's end: blanks, a comment,
  // words the shell does not read. For a header, what follows its first word.
  ByteSpan trailer;
};

// Whether the shell stops reading at the line: longer than ShellReadLimit, or the file's
// first line and without a line end (so the whole file is one line).
bool StopsShell(const FileLine& line, bool firstLine);
// The record of one line, given where the reading stands before it. stopsShell is set from
// the line's length alone: ReadLineRecords and RecordStream also mark a first line without a
// line end.
LineRecord RecordOf(std::string_view bytes, const FileLine& line, const SectionState& before);
// Where the reading stands after the line of a record.
SectionState StateAfter(const LineRecord& record, const SectionState& before);
// The record of every line of the bytes, in order.
std::vector<LineRecord> ReadLineRecords(std::string_view bytes);

// The records of bytes that come in pieces, as ReadLineRecords makes them but for the spans:
// take(const LineRecord&, std::string_view lineBytes) gets each record with its spans within
// lineBytes (line_records' first `keep` bytes of the line and its line end); line.text and
// line.end keep their offsets in the file.
class RecordStream {
 public:
  explicit RecordStream(size_t keep) : cutter_(keep) {}
  template <class Take>
  void Feed(std::string_view piece, Take&& take) {
    cutter_.Feed(piece, [&](const FileLine& line, std::string_view lineBytes) {
      Record(line, lineBytes, take);
    });
  }
  template <class Take>
  void Finish(Take&& take) {
    cutter_.Finish(
        [&](const FileLine& line, std::string_view lineBytes) { Record(line, lineBytes, take); });
  }

 private:
  template <class Take>
  void Record(const FileLine& line, std::string_view lineBytes, Take& take) {
    const size_t kept = lineBytes.size() - line.end.length;
    FileLine within{
        line.number, {0,    kept           },
         {kept, line.end.length},
         line.endsFile
    };
    LineRecord record = RecordOf(lineBytes, within, state_);
    record.stopsShell = StopsShell(line, first_);
    record.line.text = line.text;
    record.line.end = line.end;
    first_ = false;
    state_ = StateAfter(record, state_);
    take(record, lineBytes);
  }

  LineCutter cutter_;
  SectionState state_;
  bool first_ = true;
};

// The catalogue's directive of a shell item, by its name; 0 for an item zel does not edit.
DirectiveNumber CatalogueNumberOf(const ShellItem& item);

// The model's sections a record's line sets: the primary shell's for a line before any header,
// of [4DOS] or of [Primary]; the secondary shell's for [Secondary]; both for [4DOS] after
// [Secondary]; none for a section the shell skips.
struct LineTargets {
  bool primary = false;
  bool secondary = false;
};
LineTargets TargetsOf(const LineRecord& record);

}  // namespace zel
