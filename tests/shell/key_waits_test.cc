// Ctrl-Z at the key waits of every screen, and Enter with nothing typed in a text field.
#include <string>

#include "model/key_directives.h"
#include "shell_fixture.h"

namespace zel {
namespace {

using KeyWaits = ShellTest;

// Ctrl-Z stops the program wherever it waits for a key, and the wait then goes on: the
// key after it does what it does without the Ctrl-Z.
TEST_F(KeyWaits, CtrlZSuspendsOnEveryScreenAndTheKeyAfterItActs) {
  struct Case {
    std::string_view keys;
    std::string_view what;
  };
  const Case cases[] = {
      {"Ctrl-Z Down",                             "main screen"    },
      {"Down*9 Enter Ctrl-Z 2 0 4 8 Enter",       "number field"   },
      {"Down*8 Enter Ctrl-Z a Enter",             "text field"     },
      {"F1 Ctrl-Z a",                             "help"           },
      {"F7 Ctrl-Z a a a",                         "listing"        },
      {"F5 Ctrl-Z F5",                            "key mapping"    },
      {"F6 Ctrl-Z F6",                            "ColorDir screen"},
      {"Alt-S Ctrl-Z a",                          "save message"   },
      {"Down*9 Enter 5 1 2 Enter Alt-X Ctrl-Z c", "quit prompt"    },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProcess();
    StartOn();
    const int before = console_.suspendCount();
    Run(c.keys);
    EXPECT_EQ(console_.suspendCount(), before + 1);
  }
  // The keys after the Ctrl-Z reached the fields.
  EXPECT_EQ(ValueOf(Primary, 10), "512");
}

// Where Ctrl-Z is data it stays a key: the character field and key capture take it.
TEST_F(KeyWaits, CtrlZIsAKeyInTheCharacterFieldAndInKeyCapture) {
  StartOn();
  Run("Right Down*6 Enter Ctrl-Z Down");
  ASSERT_EQ(DirectiveName(groupBase + 7), "CommandSep");
  EXPECT_EQ(ValueOf(Primary, groupBase + 7), "Ctrl-Z");
  Run("F5 Enter Ctrl-Z");
  ASSERT_EQ(keyLists[Primary].count, 1);
  EXPECT_EQ(keyLists[Primary].rows[1].keyText.view(), "Ctrl-Z");
  EXPECT_EQ(console_.suspendCount(), 0);
}

// Enter in a text field with nothing typed keeps the value and changes nothing; a typed
// text replaces it; Del resets it to its default.
TEST_F(KeyWaits, EnterWithNothingTypedKeepsATextValue) {
  constexpr DirectiveNumber HelpPath = 9;
  ASSERT_EQ(DirectiveName(HelpPath), "HelpPath");
  StartOn("HelpPath=c:\\4dos\\help\r\n");
  Run("Down*8 Enter Enter Enter Enter");
  EXPECT_EQ(ValueOf(Primary, HelpPath), "c:\\4dos\\help");
  EXPECT_FALSE(modified);
  EXPECT_EQ(console_.Text(27, 13, 14), "c:\\4dos\\help  ");
  FreshProcess();
  StartOn("HelpPath=c:\\4dos\\help\r\n");
  Run("Down*8 Enter a b Bksp Bksp Enter");  // typed and taken back: nothing typed
  EXPECT_EQ(ValueOf(Primary, HelpPath), "c:\\4dos\\help");
  EXPECT_FALSE(modified);
  FreshProcess();
  StartOn("HelpPath=c:\\4dos\\help\r\n");
  Run("Down*8 Enter x Enter");
  EXPECT_EQ(ValueOf(Primary, HelpPath), "x");
  EXPECT_TRUE(modified);
  FreshProcess();
  StartOn("HelpPath=c:\\4dos\\help\r\n");
  Run("Down*8 Del");
  EXPECT_EQ(ValueOf(Primary, HelpPath), catalogue.defaultText[HelpPath].view());
}

}  // namespace
}  // namespace zel
