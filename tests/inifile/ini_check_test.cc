// Telling a file given by mistake from a 4DOS.INI file: NUL bytes, or no directive line.
#include <string>

#include "inifile/ini_test_support.h"

namespace zel {
namespace {

using namespace std::string_literals;

constexpr std::string_view NulBytes = "it contains NUL bytes.";
constexpr std::string_view NoDirective = "it has no line of the form name=value.";

TEST(IniCheck, AsksAboutNulBytesAndFilesWithoutADirectiveLine) {
  struct Case {
    std::string bytes;
    std::string_view reason;  // empty: not asked about
  };
  const Case cases[] = {
      {"",                                                  ""         },
      {"History=2048\r\n",                                  ""         },
      {"; comment\r\n  [Primary]\r\n\tHelpPath = c:\\\r\n", ""         },
      {"Unknown=1",                                         ""         }, // unknown names count too
      {"BeepLength 30\r\n",                                 ""         }, // the shell reads it so
      {"\x1a\0\0\0"s,                                       ""         }, // nothing before Ctrl-Z
      {"History=2048\r\n\0"s,                               NulBytes   },
      {"\x7f"
       "ELF\x02\x01\x01\0\0\0a=b"s,                  NulBytes   },
      {"Hist\0ory=4096\r\n"s,                               NulBytes   },
      {"[Primary]\r\n",                                     NoDirective},
      {"; History=2048\r\n   ;a=b\r\n",                     NoDirective},
      {"=value\r\n  = x\r\n",                               NoDirective},
      {"just some words\r\nand more\r\n",                   NoDirective},
      {"%PDF-1.4 binary\xe2\xe3\xcf\xd3",                   NoDirective},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::optional<std::string> reason = UnlikelyIniBufferReason(c.bytes);
    EXPECT_EQ(reason.value_or(""), c.reason);
  }
}

}  // namespace
}  // namespace zel
