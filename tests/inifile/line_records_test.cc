// The file's bytes as lines where the shell ends them, and each line's record.
#include "inifile/line_records.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zel {
namespace {

using namespace std::string_literals;

// The text and line end of each line, "text|end".
std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> out;
  for (const FileLine& line : SplitLines(bytes)) {
    // The spans hold positions, so Of must get the same bytes that were split. The bar keeps an
    // empty text or an empty line end visible: "d|" is a last line with no line end, "|\r" an
    // empty line ended by CR.
    out.push_back(std::string(line.text.Of(bytes)) + "|" + std::string(line.end.Of(bytes)) +
                  (line.endsFile ? "|end of file" : ""));
  }
  return out;
}

TEST(SplitLines, EndsLinesWhereTheShellDoes) {
  using V = std::vector<std::string>;
  // CR LF counts as one line end, and LF or CR alone as one too; the last line needs none.
  EXPECT_EQ(Lines("a\r\nb\nc\rd"), (V{"a|\r\n", "b|\n", "c|\r", "d|"}));
  // LF CR is no pair: LF ends "a", then CR ends an empty line.
  EXPECT_EQ(Lines("a\n\rb"), (V{"a|\n", "|\r", "b|"}));
  // The first CR ends "a" at once; only the second pairs with the LF, which leaves an empty line
  // between.
  EXPECT_EQ(Lines("a\r\r\nb"), (V{"a|\r", "|\r\n", "b|"}));
  // A NUL byte ends a line and is kept as its line end. The s suffix carries it into the test,
  // since a plain literal would be measured only up to the NUL.
  EXPECT_EQ(Lines("a\0b\r\n"s), (V{"a|"s + '\0', "b|\r\n"}));
  // Ctrl-Z ends the line when it is not the line's first byte, and the file when it is.
  EXPECT_EQ(Lines("a = 1\x1a"
                  "b = 2\r\n\x1a"
                  "c = 3\r\n"),
            (V{"a = 1|\x1a", "b = 2|\r\n",
               "\x1a"
               "c = 3\r\n||end of file"}));
  // Blanks count as bytes of the line, so Ctrl-Z after two of them ends just the line. The literal
  // is split because "b" would otherwise be read as another hex digit of the escape.
  EXPECT_EQ(Lines("  \x1a"
                  "b"),
            (V{"  |\x1a", "b|"}));
  // An empty file has no lines at all, not one empty line.
  EXPECT_TRUE(Lines("").empty());
}

TEST(SplitLines, NumbersLinesAsATextEditorDoesAndCoversEveryByte) {
  const std::string bytes = "a\0b\r\nc\x1a\r\nd\re\n"s;
  const std::vector<FileLine> lines = SplitLines(bytes);
  std::vector<int> numbers;
  // The offset just past the lines seen so far. Each text must start exactly there, so a gap or an
  // overlap between two lines fails.
  size_t covered = 0;
  for (const FileLine& line : lines) {
    numbers.push_back(line.number);
    EXPECT_EQ(line.text.start, covered);
    // An empty line end adds no bytes, so the line then stops where its text does.
    covered = line.end.empty() ? line.text.end() : line.end.end();
    if (!line.end.empty()) {
      EXPECT_EQ(line.end.start, line.text.end());
    }
  }
  // Together with the checks in the loop this shows that no byte is lost, the last ones included.
  EXPECT_EQ(covered, bytes.size());
  EXPECT_EQ(numbers, (std::vector<int>{1, 1, 2, 2, 3, 4}));
}

struct RecordCase {
  std::string_view line;
  LineForm form;
  std::string_view item;  // the shell item's name, for a Setting
  std::string_view name;  // as written
  std::string_view value;
  std::string_view trailer;
  // False when the name is only a prefix of the item's name, as "BatchE" is of BatchEcho. A
  // difference in case alone still counts as exact: "history" is History. Compared for a Setting
  // only.
  bool exact = true;
};

class RecordOfLine : public testing::TestWithParam<RecordCase> {};

// A name ends at the first blank, tab or "=", and what follows is the value even where that looks
// odd. In "Batch Echo = No" the name is "Batch", which fits BatchEcho as a prefix, the value is
// "Echo", and " = No" is left as the trailer.
TEST_P(RecordOfLine, TakesTheLineAsTheShellDoes) {
  const RecordCase& c = GetParam();
  // The line end gives even the "" case a line to record, as an empty file has none.
  const std::string bytes = std::string(c.line) + "\r\n";
  const std::vector<LineRecord> records = ReadLineRecords(bytes);
  ASSERT_EQ(records.size(), 1u);
  const LineRecord& r = records[0];
  EXPECT_EQ(r.form, c.form);
  EXPECT_EQ(r.name.Of(bytes), c.name);
  EXPECT_EQ(r.value.Of(bytes), c.value);
  EXPECT_EQ(r.trailer.Of(bytes), c.trailer);
  if (c.form == LineForm::Setting) {
    // Comparing texts cannot tell where an empty value lies. For "CursorIns ;c" this pins it to
    // the position of the ";".
    EXPECT_EQ(r.value.end(), r.trailer.start);  // the value, then what follows it
  }
  if (c.form == LineForm::Setting) {
    // An assertion that stops the test, since the next check dereferences the item.
    ASSERT_NE(r.item, nullptr);
    EXPECT_EQ(r.item->name, c.item);
    EXPECT_EQ(r.exactName, c.exact);
  } else {
    // An ambiguous prefix such as "Hist" names no item either; none of the candidates is offered.
    EXPECT_EQ(r.item, nullptr);
  }
}

using enum LineForm;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, RecordOfLine, testing::Values(
  RecordCase{"",                         Blank,       "",              "",           "",             ""},
  RecordCase{" \t ",                     Blank,       "",              "",           "",             ""},
  RecordCase{"  ; History = 640",        Comment,     "",              "",           "",             "; History = 640"},
  RecordCase{"= 640",                    NoName,      "",              "",           "",             "= 640"},
  RecordCase{"[Secondary]  ; shells",    Header,      "",              "[Secondary]", "",            "  ; shells"},
  RecordCase{"[ 4DOS ]",                 BadHeader,   "",              "[",          "",             " 4DOS ]"},
  RecordCase{"[]",                       BadHeader,   "",              "[]",         "",             ""},
  RecordCase{"History = 640 ; lines",    Setting,     "History",       "History",    "640",          " ; lines"},
  RecordCase{"history\t==640",           Setting,     "History",       "history",    "640",          ""},
  RecordCase{"History 640x",             Setting,     "History",       "History",    "640x",         ""},
  RecordCase{"CursorIns = 5 0",          Setting,     "CursorIns",     "CursorIns",  "5",            " 0"},
  RecordCase{"CursorIns ;c",             Setting,     "CursorIns",     "CursorIns",  "",             ";c"},
  RecordCase{"History =",                Setting,     "History",       "History",    "",             ""},
  RecordCase{"BatchE = N",               Setting,     "BatchEcho",     "BatchE",     "N",            "",     false},
  RecordCase{"Batch Echo = No",          Setting,     "BatchEcho",     "Batch",      "Echo",         " = No", false},
  RecordCase{"Alias = 2048",             Setting,     "Alias",         "Alias",      "2048",         ""},
  RecordCase{"Del = Ctrl-D",             Setting,     "Del",           "Del",        "Ctrl-D",       ""},
  RecordCase{"Hist = 640",               Ambiguous,   "",              "Hist",       "",             " = 640"},
  RecordCase{"En viron ment = 1000",     Ambiguous,   "",              "En",         "",             " viron ment = 1000"},
  RecordCase{"2NoClobber = Yes",         UnknownName, "",              "2NoClobber", "",             " = Yes"},
  RecordCase{"CDWinLeft = 3",            UnknownName, "",              "CDWinLeft",  "",             " = 3"},
  RecordCase{"StdColors = Red on Blue ; c", Setting,  "StdColors",     "StdColors",  "Red on Blue",  " ; c"},
  RecordCase{"Help = Alt F10  ",         Setting,     "Help",          "Help",       "Alt",          " F10  "},
  RecordCase{"Swapping = XMS ; disk  ",  Setting,     "Swapping",      "Swapping",   "XMS ; disk  ", ""},
  RecordCase{"Swapping = ; none",        Setting,     "Swapping",      "Swapping",   "",             "; none"},
  RecordCase{"TreePath = c:\\a b",       Setting,     "TreePath",      "TreePath",   "c:\\a",        " b"},
  RecordCase{"ClearKeyMap",              Setting,     "ClearKeyMap",   "ClearKeyMap", "",            ""},
  RecordCase{"ClearKeyMap = Off",        Setting,     "ClearKeyMap",   "ClearKeyMap", "Off",         ""},
  RecordCase{"Include = x.ini ; more",   Setting,     "Include",       "Include",    "x.ini ; more", ""}
));
// clang-format on

TEST(RecordOf, NamesTheCatalogueDirectiveOfItsItem) {
  const std::string bytes = "NoClob = y\r\nFunction = 2048\r\n";
  const std::vector<LineRecord> records = ReadLineRecords(bytes);
  ASSERT_EQ(records.size(), 2u);
  // The directive carries the full name although the line wrote only "NoClob".
  EXPECT_EQ(DirectiveName(records[0].directive), "NoClobber");
  EXPECT_EQ(records[1].item->name, "Function");
}

// A header's record already belongs to the section it opens. The first [4DOS] is for the primary
// shell only, but the one after [Secondary] is for both, so Zb and Zd differ in their targets
// though their section is the same. A header of another shell turns both targets off until the
// next known header, and "[secondary]" matches whatever its case.
TEST(RecordOf, KeepsTheSectionAndWhichShellsReadTheLine) {
  const std::string bytes =
      "Za=1\r\n[4DOS]\r\nZb=1\r\n[Secondary]\r\nZc=1\r\n[4DOS]\r\nZd=1\r\n[Primary]\r\n"
      "Ze=1\r\n[4NT]\r\nZf=1\r\n[secondary] ; again\r\nZg=1\r\n";
  const std::vector<LineRecord> r = ReadLineRecords(bytes);
  // Must stop the test on a mismatch, because the loop below indexes r by the rows of the expected
  // table.
  ASSERT_EQ(r.size(), 13u);
  struct Seen {
    LineForm form;
    LineSection section;
    bool primary, secondary;
  };
  using S = LineSection;
  const Seen expected[] = {
      {UnknownName,       S::Top,       true,  false},
      {Header,            S::FourDos,   true,  false},
      {UnknownName,       S::FourDos,   true,  false},
      {Header,            S::Secondary, false, true },
      {UnknownName,       S::Secondary, false, true },
      {Header,            S::FourDos,   true,  true },
      {UnknownName,       S::FourDos,   true,  true },
      {Header,            S::Primary,   true,  false},
      {UnknownName,       S::Primary,   true,  false},
      {Header,            S::Foreign,   false, false},
      {LineForm::Foreign, S::Foreign,   false, false},
      {Header,            S::Secondary, false, true },
      {UnknownName,       S::Secondary, false, true },
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r[i].form, expected[i].form);
    EXPECT_EQ(r[i].section, expected[i].section);
    EXPECT_EQ(TargetsOf(r[i]).primary, expected[i].primary);
    EXPECT_EQ(TargetsOf(r[i]).secondary, expected[i].secondary);
  }
}

TEST(RecordOf, MarksWhereTheShellStopsReading) {
  // "ColorDir = " is 11 characters, so 501 more make 512, one past the longest line the shell
  // reads.
  const std::string longLine = "ColorDir = " + std::string(501, 'x');
  const std::string bytes = "History = 640\r\n" + longLine + "\r\nCursorIns = 5\r\n";
  const std::vector<LineRecord> r = ReadLineRecords(bytes);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_FALSE(r[0].stopsShell || r[0].unreadByShell);
  // The line that stops the shell and the lines after it carry different marks: stopsShell here,
  // unreadByShell on the next.
  EXPECT_TRUE(r[1].stopsShell);
  EXPECT_EQ(r[1].form, Setting);  // recorded as if read, for zel reads it
  // The value is recorded whole, not cut at the shell's limit.
  EXPECT_EQ(r[1].value.length, 501u);
  EXPECT_EQ(r[2].form, Setting);
  EXPECT_TRUE(r[2].unreadByShell);
  // A line of 511 characters is still read.
  EXPECT_FALSE(ReadLineRecords("ColorDir = " + std::string(500, 'x') + "\r\n")[0].stopsShell);
  // The whole file one line without a line end: the shell reads none of it.
  EXPECT_TRUE(ReadLineRecords("History = 640")[0].stopsShell);
  // A last line without a line end is read as long as another line comes before it.
  EXPECT_FALSE(ReadLineRecords("History = 640\r\nCursorIns = 5")[1].stopsShell);
  // Ctrl-Z serves as the line end here, so even a file of one line is read.
  EXPECT_FALSE(ReadLineRecords("History = 640\x1a")[0].stopsShell);
  // As the first byte of its line, Ctrl-Z takes the rest with it: "History = 2" becomes part of
  // the EndOfFile record, not a Setting.
  EXPECT_EQ(ReadLineRecords("History = 1\r\n\x1aHistory = 2\r\n")[1].form, EndOfFile);
}

}  // namespace
}  // namespace zel
