// The ColorDir and FileCompletion texts of both sections, the parsed ColorDir tables, and
// the parser and builder that turn one form into the other.
#include "model/colordir_model.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <string_view>
#include <vector>

#include "model/ascii.h"
#include "model/color_value.h"

namespace zel {

FixedText<MaxColorDirText> colorDirText[3];
FixedText<MaxFileCompletionText> fileCompletionText[3];
ColorDirTable colorDirTables[3];

namespace {

// clang-format off
constexpr AttributeMarkerInfo markers[] = {
// keyword    letter  label
  {"DIRS",    'd',    "-aD"},
  {"RDONLY",  'r',    "-aR"},
  {"ARCHIVE", 'a',    "-aA"},
  {"SYSTEM",  's',    "-aS"},
  {"HIDDEN",  'h',    "-aH"},
};
// clang-format on

constexpr std::string_view FreeSlot = "   ";

constexpr int WordsPerGroup = 5;
using ColourWords = FixedText<3>[WordsPerGroup + 1];  // words 1..5

// A decimal number, with an optional sign; 0 for anything else. A number outside the 16
// palette colours gives `outOfRange`, a group's initial colour, so that a stray number never
// turns into black on black.
int ColourNumber(std::string_view word, int outOfRange) {
  size_t i = 0;
  bool negative = false;
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) {
    negative = word[0] == '-';
    i = 1;
  }
  if (i == word.size()) {
    return 0;
  }
  int value = 0;
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') {
      return 0;
    }
    value = value * 10 + (word[i] - '0');
  }
  if (negative) {
    value = -value;
  }
  return value >= 0 && value <= 15 ? value : outOfRange;
}

void Append(FixedText<3>& slot, char c) {
  char chars[4] = {};
  const size_t n = slot.size();
  std::copy_n(slot.view().data(), n, chars);
  chars[n] = c;
  slot.Assign(std::string_view(chars, n + 1));
}

// The words of a colour part, split at blanks, each cut to its first three letters; an ON
// at the end of a longer word is a word of its own ("REDON BLU" is RED ON BLU).
std::vector<std::string_view> ColourPartWords(std::string_view raw) {
  std::vector<std::string_view> words;
  for (size_t i = 0; i < raw.size();) {
    const size_t end = std::min(raw.find(' ', i), raw.size());
    std::string_view word = raw.substr(i, end - i);
    i = end + 1;
    const bool gluedOn = word.size() > 2 && word.ends_with("ON");
    if (gluedOn) {
      word.remove_suffix(2);
    }
    if (!word.empty()) {
      words.push_back(word.substr(0, 3));
    }
    if (gluedOn) {
      words.push_back("ON");
    }
  }
  return words;
}

// A colour word's number, or a number written as digits (the listing adds it as it stands:
// Bright 12 is 20, red on blue); -1 for neither.
int WordColour(std::string_view word) {
  if (!word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos) {
    return ColourNumber(word, -1) >= 0 ? ColourNumber(word, -1) : -1;
  }
  return ColorWordNumber(word);
}

// The colour names of a group as the directory listing reads them: Bright and Blink, then a
// colour; then ON, Bright and a colour. A foreground that no word names is 7, without Bright
// or Blink; a background that none names is black, without Bright; a word out of its place
// ends the colours. The parts add up to the screen attribute, a bright foreground past 15
// carrying into the background.
void DecodeColourNames(ColorDirGroup& group, std::string_view raw) {
  const std::vector<std::string_view> words = ColourPartWords(raw);
  const auto at = [&words](size_t i) { return i < words.size() ? words[i] : std::string_view(); };
  size_t i = 0;
  int bright = 0;
  int blink = 0;
  for (; at(i) == "BRI" || at(i) == "BLI"; ++i) {
    (at(i) == "BRI" ? bright : blink) = 8;
  }
  int foreground = -1;
  if (i < words.size() && at(i) != "ON") {
    foreground = WordColour(at(i++));
  }
  if (foreground < 0) {
    foreground = 7;
    bright = 0;
    blink = 0;
  }
  int background = 0;
  if (at(i) == "ON") {
    ++i;
    const bool backBright = at(i) == "BRI";
    i += backBright ? 1 : 0;
    background = WordColour(at(i));
    // Bright brightens a background that a word names, and no other.
    blink = background >= 0 && backBright ? 8 : blink;
    background = std::max(background, 0);
  }
  const int attribute = foreground + bright + 16 * (background + blink);
  group.foreground = static_cast<int8_t>(attribute & 15);
  group.background = static_cast<int8_t>((attribute >> 4) & 15);
}

// Whether Bright or Blink stands among the words: the listing then reads them as names.
bool HasBrightOrBlink(std::string_view raw) {
  const std::vector<std::string_view> words = ColourPartWords(raw);
  return std::any_of(words.begin(), words.end(),
                     [](std::string_view w) { return w == "BRI" || w == "BLI"; });
}

void DecodeColours(ColorDirGroup& group, const ColourWords& words, std::string_view raw) {
  group.foreground = 0;
  group.background = 0;
  if (words[1].empty() && raw.find_first_not_of(' ') == std::string_view::npos) {
    return;
  }
  if (!words[1].empty() && static_cast<unsigned char>(words[1][0]) <= '9' &&
      !HasBrightOrBlink(raw)) {
    group.foreground = static_cast<int8_t>(ColourNumber(words[1], ColorDirGroup{}.foreground));
    group.background = static_cast<int8_t>(ColourNumber(words[2], ColorDirGroup{}.background));
    return;
  }
  DecodeColourNames(group, raw);
}

// The text is read through positions 1..n; a test beyond n never matches.
class ColorDirScanner {
 public:
  explicit ColorDirScanner(std::string_view text) : text_(text) {}
  int Length() const { return static_cast<int>(text_.size()); }
  bool Beyond(int p) const { return p < 1 || p > Length(); }
  bool Is(int p, char c) const { return !Beyond(p) && text_[p - 1] == c; }
  char At(int p) const { return text_[p - 1]; }  // Pre: !Beyond(p)
  bool StartsWith(int p, std::string_view word) const {
    return !Beyond(p) && text_.substr(p - 1).starts_with(word);
  }
  // From p, moves on to the first position that is not a blank.
  int SkipBlanks(int p) const {
    while (Is(p, ' ')) {
      ++p;
    }
    return p;
  }

 private:
  std::string_view text_;
};

// The colour part after a ':' at p: reads the words into `words` and returns the position
// of the ';' that ends it, or a position beyond the text.
int ReadColourPart(const ColorDirScanner& t, int p, ColourWords& words) {
  p = t.SkipBlanks(p + 1);
  int w = 1;
  while (!t.Is(p, ';') && !t.Beyond(p)) {
    if (w <= WordsPerGroup) {
      Append(words[w], t.At(p));
    }
    ++p;
    if (t.Is(p, ' ')) {
      p = t.SkipBlanks(p);
      ++w;
    }
    // "ON" as read from the file, or "On" as BuildColorDir writes it.
    if (t.Is(p, 'O') && (t.Is(p + 1, 'N') || t.Is(p + 1, 'n'))) {
      if (!t.Is(p - 1, ' ')) {
        ++w;
      }
      p = t.SkipBlanks(p + 2);
    }
  }
  return p;
}

void AppendSlot(std::string& out, const FixedText<3>& slot) {
  for (AttributeMarker m : allMarkers) {
    if (slot == MarkerSlot(m)) {
      out += MarkerInfo(m).keyword;
      return;
    }
  }
  out += slot.view();
}

}  // namespace

void ResetGroup(ColorDirGroup& group) {
  group = ColorDirGroup{};
  for (FixedText<3>& slot : group.extensions) {
    slot = FreeSlot;
  }
}

const AttributeMarkerInfo& MarkerInfo(AttributeMarker marker) {
  assert(static_cast<size_t>(marker) < std::size(markers));
  return markers[static_cast<int>(marker)];
}

FixedText<3> MarkerSlot(AttributeMarker marker) {
  const char chars[3] = {'\xff', '\xff', MarkerInfo(marker).letter};
  return FixedText<3>(std::string_view(chars, 3));
}

void InitColorDir() {
  for (int section = 0; section < 3; ++section) {
    colorDirTables[section].groupsInUse = 0;
    for (ColorDirGroup& group : colorDirTables[section].groups) {
      ResetGroup(group);
    }
    colorDirText[section].Clear();
    fileCompletionText[section].Clear();
  }
}

void ParseColorDir(int section) {
  assert(section >= 0 && section < 3);
  ColorDirTable& table = colorDirTables[section];
  const ColorDirScanner t(colorDirText[section].view());
  const int n = t.Length();
  ColourWords words[MaxColorDirGroups + 1];
  std::string_view rawParts[MaxColorDirGroups + 1];  // each group's colour part as written
  for (ColorDirGroup& group : table.groups) {
    group = ColorDirGroup{};
  }
  table.groupsInUse = 0;

  int p = 0;
  int g = 1;
  int l = 1;
  do {
    ++p;
    if (t.Is(p, ' ')) {
      p = t.SkipBlanks(p);
      ++l;
    }
    if (t.Is(p, ':')) {
      const int colon = p;
      p = ReadColourPart(t, p, words[g]);
      if (g <= MaxColorDirGroups) {
        rawParts[g] = colorDirText[section].view().substr(
            static_cast<size_t>(colon), static_cast<size_t>(std::max(p - 1 - colon, 0)));
      }
      table.groups[g].extensionCount = static_cast<int8_t>(std::min(l, MaxExtensions));
      l = 1;
      p = t.SkipBlanks(p + 1);
      ++g;
    }
    // After the 35th group's colour part, g is 36 and has no place in the table.
    if (!t.Beyond(p) && l <= MaxExtensions && g <= MaxColorDirGroups) {
      FixedText<3>& slot = table.groups[g].extensions[l];
      const AttributeMarker* marker = std::ranges::find_if(
          allMarkers, [&](AttributeMarker m) { return t.StartsWith(p, MarkerInfo(m).keyword); });
      if (marker != std::end(allMarkers)) {
        slot = MarkerSlot(*marker);
        p += static_cast<int>(MarkerInfo(*marker).keyword.size()) - 1;
      } else {
        Append(slot, t.At(p));
      }
    }
    table.groupsInUse = g - 1;
  } while (p < n && g != MaxColorDirGroups + 1);

  for (int group = 1; group <= MaxColorDirGroups; ++group) {
    ColorDirGroup& entry = table.groups[group];
    for (int s = entry.extensionCount + 1; s <= MaxExtensions; ++s) {
      entry.extensions[s] = FreeSlot;
    }
    entry.extensions[0] = FreeSlot;
    if (group <= table.groupsInUse) {
      DecodeColours(entry, words[group], rawParts[group]);
    }
  }
}

void BuildColorDir(int section) {
  assert(section >= 0 && section < 3);
  const ColorDirTable& table = colorDirTables[section];
  const int groups = std::clamp(table.groupsInUse, 0, MaxColorDirGroups);
  std::string text;
  std::string group;
  for (int g = 1; g <= groups; ++g) {
    const ColorDirGroup& entry = table.groups[g];
    const int slots = std::clamp<int>(entry.extensionCount, 0, MaxExtensions);
    group.clear();
    for (int s = 1; s <= slots; ++s) {
      AppendSlot(group, entry.extensions[s]);
      group += s < slots ? ' ' : ':';
    }
    group += std::to_string(entry.foreground);
    if (entry.background != 0) {
      group += "On ";
      group += std::to_string(entry.background);
    }
    group += ';';
    // Only whole groups are written, so a text at the limit still reads back group by group.
    if (text.size() + group.size() > MaxColorDirText) {
      break;
    }
    text += group;
  }
  colorDirText[section].Assign(text);
}

int OtherGroupWithExtension(const ColorDirTable& table, std::string_view extension, int except) {
  if (extension.empty() || extension[0] == '\xFF' || extension == FreeSlot) {
    return 0;
  }
  for (int g = 1; g <= table.groupsInUse && g <= MaxColorDirGroups; ++g) {
    const ColorDirGroup& group = table.groups[g];
    for (int e = 1; g != except && e <= group.extensionCount; ++e) {
      if (EqualCaseBlind(group.extensions[e].view(), extension)) {
        return g;
      }
    }
  }
  return 0;
}

}  // namespace zel
