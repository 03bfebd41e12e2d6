// The key decoder: what each terminal sends for each named key, split reads, unknown
// sequences, the terminal's answers, and Esc against Alt (timing is data).
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/key_directives.h"

namespace zel {
namespace {

using namespace std::chrono_literals;

std::string Escaped(std::string_view bytes) {
  std::string s;
  for (unsigned char c : bytes) {
    if (c == 0x1B) {
      s += "ESC";
    } else if (c < 0x20 || c >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%02x>", c);
      s += hex;
    } else {
      s += static_cast<char>(c);
    }
  }
  return s;
}

std::vector<KeyStroke> DecodeAll(std::string_view bytes, KeyDecoderOptions options = {}) {
  KeyDecoder decoder(options);
  decoder.Feed(bytes);
  decoder.Elapsed(1s);
  std::vector<KeyStroke> keys;
  while (const auto k = decoder.Take()) {
    keys.push_back(*k);
  }
  return keys;
}

std::string NameOf(std::string_view bytes, KeyDecoderOptions options = {}) {
  const auto keys = DecodeAll(bytes, options);
  if (keys.size() != 1) {
    return "<" + std::to_string(keys.size()) + " keys>";
  }
  return KeyNameOf(keys[0].scanCode, keys[0].charCode);
}

struct DecodeCase {
  std::string_view bytes;
  std::string_view key;
};

void ExpectNames(std::span<const DecodeCase> cases, KeyDecoderOptions options = {}) {
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(Escaped(c.bytes));
    EXPECT_EQ(NameOf(c.bytes, options), c.key);
  }
}

// Letters and digits follow one pattern per terminal; these write them out for every key.
enum class Form { EscPrefix, ModifyOtherKeys, Kitty };

std::string AltOf(char c, Form form) {
  switch (form) {
    case Form::EscPrefix:
      return std::string("\x1b") + c;
    case Form::ModifyOtherKeys:
      return "\x1b[27;3;" + std::to_string(int{c}) + "~";
    case Form::Kitty:
      return "\x1b[" + std::to_string(int{c}) + ";3u";
  }
  return {};
}

std::string CtrlOf(char c, Form form) {
  switch (form) {
    case Form::EscPrefix:
      return std::string(1, static_cast<char>(c & 0x1F));
    case Form::ModifyOtherKeys:
      return "\x1b[27;5;" + std::to_string(int{c}) + "~";
    case Form::Kitty:
      return "\x1b[" + std::to_string(int{c}) + ";5u";
  }
  return {};
}

void ExpectLettersAndDigits(Form form) {
  for (char c = 'a'; c <= 'z'; ++c) {
    const std::string upper(1, static_cast<char>(c - 32));
    SCOPED_TRACE(upper);
    EXPECT_EQ(NameOf(AltOf(c, form)), "Alt-" + upper);
    // Legacy Ctrl-H, -I, -J and -M are the bytes of Backspace, Tab, Ctrl-J and Enter.
    if (form != Form::EscPrefix || std::string_view("hijm").find(c) == std::string_view::npos) {
      EXPECT_EQ(NameOf(CtrlOf(c, form)), "Ctrl-" + upper);
    }
    EXPECT_EQ(NameOf(std::string(1, c)), upper);
  }
  for (char d = '0'; d <= '9'; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(NameOf(AltOf(d, form)), std::string("Alt-") + d);
  }
}

// Function keys as xterm, kitty and tmux send them (kitty drops the 1; for F1-F4 alone).
constexpr DecodeCase xtermFunctionKeys[] = {
    {"\033OP",     "F1"       },
    {"\033OQ",     "F2"       },
    {"\033OR",     "F3"       },
    {"\033OS",     "F4"       },
    {"\x1b[15~",   "F5"       },
    {"\x1b[17~",   "F6"       },
    {"\x1b[18~",   "F7"       },
    {"\x1b[19~",   "F8"       },
    {"\x1b[20~",   "F9"       },
    {"\x1b[21~",   "F10"      },
    {"\x1b[23~",   "F11"      },
    {"\x1b[24~",   "F12"      },
    {"\x1b[1;2P",  "Shift-F1" },
    {"\x1b[1;2Q",  "Shift-F2" },
    {"\x1b[1;2R",  "Shift-F3" },
    {"\x1b[1;2S",  "Shift-F4" },
    {"\x1b[15;2~", "Shift-F5" },
    {"\x1b[17;2~", "Shift-F6" },
    {"\x1b[18;2~", "Shift-F7" },
    {"\x1b[19;2~", "Shift-F8" },
    {"\x1b[20;2~", "Shift-F9" },
    {"\x1b[21;2~", "Shift-F10"},
    {"\x1b[23;2~", "Shift-F11"},
    {"\x1b[24;2~", "Shift-F12"},
    {"\x1b[1;5P",  "Ctrl-F1"  },
    {"\x1b[1;5Q",  "Ctrl-F2"  },
    {"\x1b[1;5R",  "Ctrl-F3"  },
    {"\x1b[1;5S",  "Ctrl-F4"  },
    {"\x1b[15;5~", "Ctrl-F5"  },
    {"\x1b[17;5~", "Ctrl-F6"  },
    {"\x1b[18;5~", "Ctrl-F7"  },
    {"\x1b[19;5~", "Ctrl-F8"  },
    {"\x1b[20;5~", "Ctrl-F9"  },
    {"\x1b[21;5~", "Ctrl-F10" },
    {"\x1b[23;5~", "Ctrl-F11" },
    {"\x1b[24;5~", "Ctrl-F12" },
    {"\x1b[1;3P",  "Alt-F1"   },
    {"\x1b[1;3Q",  "Alt-F2"   },
    {"\x1b[1;3R",  "Alt-F3"   },
    {"\x1b[1;3S",  "Alt-F4"   },
    {"\x1b[15;3~", "Alt-F5"   },
    {"\x1b[17;3~", "Alt-F6"   },
    {"\x1b[18;3~", "Alt-F7"   },
    {"\x1b[19;3~", "Alt-F8"   },
    {"\x1b[20;3~", "Alt-F9"   },
    {"\x1b[21;3~", "Alt-F10"  },
    {"\x1b[23;3~", "Alt-F11"  },
    {"\x1b[24;3~", "Alt-F12"  },
};

// The cursor block, plain and with Ctrl, as xterm (and kitty, and tmux for most) send it.
constexpr DecodeCase xtermCursorKeys[] = {
    {"\x1b[A",    "Up"        },
    {"\x1b[B",    "Down"      },
    {"\x1b[D",    "Left"      },
    {"\x1b[C",    "Right"     },
    {"\x1b[5~",   "PgUp"      },
    {"\x1b[6~",   "PgDn"      },
    {"\x1b[H",    "Home"      },
    {"\x1b[F",    "End"       },
    {"\x1b[2~",   "Ins"       },
    {"\x1b[3~",   "Del"       },
    {"\x1b[1;5D", "Ctrl-Left" },
    {"\x1b[1;5C", "Ctrl-Right"},
    {"\x1b[1;5H", "Ctrl-Home" },
    {"\x1b[1;5F", "Ctrl-End"  },
    {"\x1b[5;5~", "Ctrl-PgUp" },
    {"\x1b[6;5~", "Ctrl-PgDn" },
    {"\x1b[2;5~", "Ctrl-Ins"  },
    {"\x1b[3;5~", "Ctrl-Del"  },
    {"\x1b[Z",    "Shift-Tab" },
    {"\x1b[1;2A", "Up"        },
    {"\x1bOA",    "Up"        },
    {"\x1bOH",    "Home"      },
};

// xterm once the program asked for modifyOtherKeys 2 (and metaSendsEscape).
constexpr DecodeCase xtermModifyOtherKeys[] = {
    {"\x1b",           "Esc"       },
    {"\x7f",           "Bksp"      },
    {"\t",             "Tab"       },
    {"\r",             "Enter"     },
    {"\x1b[27;5;13~",  "Ctrl-Enter"},
    {"\x1b[27;5;9~",   "Ctrl-Tab"  },
    {"\x08",           "Ctrl-Bksp" },
    {"\x1b[27;3;127~", "Alt-Bksp"  },
    {"\x1b[27;2;9~",   "Shift-Tab" },
    {"\xC2\xA0",       "255"       },
    {"\x1b[27;4;65~",  "Alt-A"     },
    {"\x1b[27;5;104~", "Ctrl-H"    },
    {"\x1b[27;5;105~", "Ctrl-I"    },
    {"\x1b[27;5;109~", "Ctrl-M"    },
    {"\x1b[27;5;106~", "Ctrl-J"    },
    {"\x1b[27;2;32~",  "32"        },
};

// kitty with flags 1 (disambiguate): Enter, Tab and Backspace stay legacy.
constexpr DecodeCase kittyKeys[] = {
    {"\x1b[27u",     "Esc"       },
    {"\x7f",         "Bksp"      },
    {"\t",           "Tab"       },
    {"\r",           "Enter"     },
    {"\x1b[13;5u",   "Ctrl-Enter"},
    {"\x1b[9;5u",    "Ctrl-Tab"  },
    {"\x1b[127;5u",  "Ctrl-Bksp" },
    {"\x1b[127;3u",  "Alt-Bksp"  },
    {"\x1b[9;2u",    "Shift-Tab" },
    {"\x1b[P",       "F1"        },
    {"\x1b[Q",       "F2"        },
    {"\x1b[13~",     "F3"        },
    {"\x1b[S",       "F4"        },
    {"\x1b[104;5u",  "Ctrl-H"    },
    {"\x1b[105;5u",  "Ctrl-I"    },
    {"\x1b[99;5u",   "Ctrl-C"    },
    {"\x1b[97;4u",   "Alt-A"     },
    {"\x1b[97;131u", "Alt-A"     }, // and NumLock
    {"\xC2\xA0",     "255"       },
};

// tmux 3.3a: the xterm forms with Home and End as VT220 keys; with extended-keys on, CSI u.
constexpr DecodeCase tmuxKeys[] = {
    {"\x1b[1~",       "Home"      },
    {"\x1b[4~",       "End"       },
    {"\x1b[1;5H",     "Ctrl-Home" },
    {"\x1b\x7f",      "Alt-Bksp"  },
    {"\x1b[13;5u",    "Ctrl-Enter"},
    {"\x1b[9;5u",     "Ctrl-Tab"  },
    {"\x1b[127;5u",   "Ctrl-Bksp" },
    {"\x1b[27;5;13~", "Ctrl-Enter"},
    {"\x1b[27;3;97~", "Alt-A"     },
    {"\x1b[27;2;9~",  "Shift-Tab" },
    {"\x1b[Z",        "Shift-Tab" },
    {"\x7f",          "Bksp"      },
    {"\r",            "Enter"     },
    {"\t",            "Tab"       },
    {"\x1b",          "Esc"       },
};

// The Linux console (kernel keymap): F1-F5 as ESC [ [ A..E, Shift-F1/F2 are F11/F12's bytes,
// Shift-F3..F10 are F13..F20; no Ctrl or Alt on function keys, none on the cursor block.
constexpr DecodeCase linuxKeys[] = {
    {"\x1b[[A",  "F1"       },
    {"\x1b[[B",  "F2"       },
    {"\x1b[[C",  "F3"       },
    {"\x1b[[D",  "F4"       },
    {"\x1b[[E",  "F5"       },
    {"\x1b[17~", "F6"       },
    {"\x1b[18~", "F7"       },
    {"\x1b[19~", "F8"       },
    {"\x1b[20~", "F9"       },
    {"\x1b[21~", "F10"      },
    {"\x1b[23~", "F11"      },
    {"\x1b[24~", "F12"      },
    {"\x1b[25~", "Shift-F3" },
    {"\x1b[26~", "Shift-F4" },
    {"\x1b[28~", "Shift-F5" },
    {"\x1b[29~", "Shift-F6" },
    {"\x1b[31~", "Shift-F7" },
    {"\x1b[32~", "Shift-F8" },
    {"\x1b[33~", "Shift-F9" },
    {"\x1b[34~", "Shift-F10"},
    {"\x1b[1~",  "Home"     },
    {"\x1b[4~",  "End"      },
    {"\x1b[5~",  "PgUp"     },
    {"\x1b[6~",  "PgDn"     },
    {"\x1b[2~",  "Ins"      },
    {"\x1b[3~",  "Del"      },
    {"\x1b[A",   "Up"       },
    {"\x1b[B",   "Down"     },
    {"\x1b[C",   "Right"    },
    {"\x1b[D",   "Left"     },
    {"\x1b\x7f", "Alt-Bksp" },
    {"\x7f",     "Bksp"     },
    {"\x1b",     "Esc"      },
    {"\x1b\t",   "Shift-Tab"},
    {"\t",       "Tab"      },
    {"\r",       "Enter"    },
};

// rxvt-unicode: VT220 F1-F5, $ for Shift, ^ for Ctrl, Esc before a whole sequence for Alt.
constexpr DecodeCase rxvtKeys[] = {
    {"\x1b[11~",     "F1"        },
    {"\x1b[12~",     "F2"        },
    {"\x1b[13~",     "F3"        },
    {"\x1b[14~",     "F4"        },
    {"\x1b[15~",     "F5"        },
    {"\x1b[17~",     "F6"        },
    {"\x1b[21~",     "F10"       },
    {"\x1b[23~",     "F11"       },
    {"\x1b[24~",     "F12"       },
    {"\x1b[25~",     "Shift-F3"  },
    {"\x1b[34~",     "Shift-F10" },
    {"\x1b[23$",     "Shift-F11" },
    {"\x1b[24$",     "Shift-F12" },
    {"\x1b[11^",     "Ctrl-F1"   },
    {"\x1b[15^",     "Ctrl-F5"   },
    {"\x1b[21^",     "Ctrl-F10"  },
    {"\x1b[23^",     "Ctrl-F11"  },
    {"\x1b[24^",     "Ctrl-F12"  },
    {"\x1b\x1b[11~", "Alt-F1"    },
    {"\x1b\x1b[15~", "Alt-F5"    },
    {"\x1b\x1b[23~", "Alt-F11"   },
    {"\x1b\x1b[24~", "Alt-F12"   },
    {"\x1b[7~",      "Home"      },
    {"\x1b[8~",      "End"       },
    {"\x1b[7^",      "Ctrl-Home" },
    {"\x1b[8^",      "Ctrl-End"  },
    {"\x1b[5^",      "Ctrl-PgUp" },
    {"\x1b[6^",      "Ctrl-PgDn" },
    {"\x1b[2^",      "Ctrl-Ins"  },
    {"\x1b[3^",      "Ctrl-Del"  },
    {"\x1bOd",       "Ctrl-Left" },
    {"\x1bOc",       "Ctrl-Right"},
    {"\x1b[a",       "Up"        },
    {"\x1b[d",       "Left"      },
    {"\x1b\x7f",     "Alt-Bksp"  },
    {"\x1b[Z",       "Shift-Tab" },
};

TEST(KeyDecoder, DecodesXtermWithModifyOtherKeys) {
  ExpectNames(xtermFunctionKeys);
  ExpectNames(xtermCursorKeys);
  ExpectNames(xtermModifyOtherKeys);
  ExpectLettersAndDigits(Form::ModifyOtherKeys);
}

TEST(KeyDecoder, DecodesXtermWithAltAsAnEscPrefix) {
  ExpectNames(xtermFunctionKeys);
  ExpectNames(xtermCursorKeys);
  ExpectLettersAndDigits(Form::EscPrefix);
  // The collisions of legacy mode: what is left gives the plain key, and Ctrl-J is Ctrl-Enter.
  constexpr DecodeCase collisions[] = {
      {"\r",   "Enter"     },
      {"\t",   "Tab"       },
      {"\x08", "Ctrl-Bksp" },
      {"\n",   "Ctrl-Enter"}
  };
  ExpectNames(collisions);
}

TEST(KeyDecoder, DecodesKittyWithFlagsOne) {
  ExpectNames(xtermFunctionKeys);
  ExpectNames(xtermCursorKeys);
  ExpectNames(kittyKeys);
  ExpectLettersAndDigits(Form::Kitty);
}

TEST(KeyDecoder, DecodesTmuxWithAndWithoutExtendedKeys) {
  ExpectNames(xtermFunctionKeys);
  ExpectNames(xtermCursorKeys);
  ExpectNames(tmuxKeys);
  ExpectLettersAndDigits(Form::EscPrefix);
}

TEST(KeyDecoder, DecodesTheLinuxConsole) {
  KeyDecoderOptions options;
  options.linuxConsole = true;
  ExpectNames(linuxKeys, options);
  ExpectLettersAndDigits(Form::EscPrefix);
}

TEST(KeyDecoder, AddsTheLinuxConsolesShiftStateToItsFunctionAndCursorKeys) {
  KeyDecoderOptions options;
  options.linuxConsole = true;
  options.heldModifiers = [] { return uint8_t{CtrlHeld}; };
  constexpr DecodeCase ctrlHeld[] = {
      {"\x1b[D",  "Ctrl-Left"},
      {"\x1b[1~", "Ctrl-Home"},
      {"\x1b[[A", "Ctrl-F1"  },
      {"\x1b[6~", "Ctrl-PgDn"},
      {"\x1b[2~", "Ctrl-Ins" },
      {"a",       "A"        },
  };
  ExpectNames(ctrlHeld, options);
  options.heldModifiers = [] { return uint8_t{AltHeld}; };
  EXPECT_EQ(NameOf("\x1b[[E", options), "Alt-F5");
  options.linuxConsole = false;  // anywhere else the sequence says all
  EXPECT_EQ(NameOf("\x1b[D", options), "Left");
}

TEST(KeyDecoder, DecodesRxvt) {
  ExpectNames(rxvtKeys);
  ExpectLettersAndDigits(Form::EscPrefix);
  EXPECT_EQ(DecodeAll("\x1b\x1b[A"), (std::vector<KeyStroke>{
                                         {152, 0}
  }));  // Alt-Up
}

TEST(KeyDecoder, GivesEveryNamedKeyAPairSomeTerminalSends) {
  // Each name of the table decodes from at least one of the terminals' tables above.
  std::vector<std::string> seen;
  for (auto table :
       {std::span<const DecodeCase>(xtermFunctionKeys),
        std::span<const DecodeCase>(xtermCursorKeys),
        std::span<const DecodeCase>(xtermModifyOtherKeys), std::span<const DecodeCase>(kittyKeys),
        std::span<const DecodeCase>(tmuxKeys), std::span<const DecodeCase>(rxvtKeys)}) {
    for (const DecodeCase& c : table) {
      seen.push_back(NameOf(c.bytes));
    }
  }
  for (char c = 'A'; c <= 'Z'; ++c) {
    seen.push_back(NameOf(AltOf(static_cast<char>(c + 32), Form::ModifyOtherKeys)));
    seen.push_back(NameOf(CtrlOf(static_cast<char>(c + 32), Form::ModifyOtherKeys)));
  }
  for (char d = '0'; d <= '9'; ++d) {
    seen.push_back(NameOf(AltOf(d, Form::ModifyOtherKeys)));
  }
  for (const KeyNameRow& row : KeyNameTable()) {
    EXPECT_NE(std::find(seen.begin(), seen.end(), row.name), seen.end()) << row.name;
  }
}

TEST(KeyDecoder, DeliversPlainCharactersWithTheirUsScanCodes) {
  struct PairCase {
    std::string_view bytes;
    KeyStroke pair;
  };
  constexpr PairCase cases[] = {
      {"z",             {44, 'z'}},
      {"Z",             {44, 'Z'}},
      {"1",             {2, '1'} },
      {"!",             {2, '!'} },
      {" ",             {57, ' '}},
      {";",             {39, ';'}},
      {"?",             {53, '?'}},
      {"~",             {41, '~'}},
      {"\x03",          {46, 3}  },
      {"\x1a",          {44, 26} },
      {"\x1b[99;5u",    {46, 3}  },
      {"\xC3\xA9",      {0, 130} }, // é typed
      {"\xC3\x89",      {0, 144} }, // É
      {"\xE2\x96\x91",  {0, 176} }, // ░
      {"\x1b[57399u",   {82, '0'}}, // kitty keypad 0
      {"\x1b[57414u",   {224, 13}}, // kitty keypad Enter
      {"\x1b[57417u",   {75, 0}  }, // kitty keypad Left
      {"\x1b[27;3;45~", {130, 0} }, // Alt-minus
      {"\x1b\x1b",      {1, 0}   }, // Alt-Esc
      {"\x1b[27;3u",    {1, 0}   }, // Alt-Esc, kitty
      {"\x1b\r",        {28, 0}  }, // Alt-Enter
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(Escaped(c.bytes));
    EXPECT_EQ(DecodeAll(c.bytes), std::vector<KeyStroke>{c.pair});
  }
}

TEST(KeyDecoder, DropsTextTheCodePageLacksAndBrokenUtf8) {
  EXPECT_TRUE(DecodeAll("\xE2\x82\xAC").empty());  // €
  EXPECT_TRUE(DecodeAll("\xE2\x98\xBA").empty());  // ☺ is a glyph, but no character to type
  EXPECT_EQ(DecodeAll("\xC3x"), (std::vector<KeyStroke>{
                                    {45, 'x'}
  }));
  EXPECT_EQ(DecodeAll("\x80\xFFy"), (std::vector<KeyStroke>{
                                        {21, 'y'}
  }));
}

TEST(KeyDecoder, JoinsASequenceSplitAcrossReads) {
  for (std::string_view bytes : {"\x1b[1;5D", "\x1b[27;5;13~", "\033OP", "\xE2\x96\x91",
                                 "\x1b[97;3u", "\x1b\x1b[11~", "\x1b[[A"}) {
    SCOPED_TRACE(Escaped(bytes));
    const auto whole = DecodeAll(bytes);
    ASSERT_EQ(whole.size(), 1u);
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
      KeyDecoder decoder;
      decoder.Feed(bytes.substr(0, cut));
      decoder.Elapsed(5ms);
      EXPECT_FALSE(decoder.Take()) << "cut at " << cut;
      decoder.Feed(bytes.substr(cut));
      EXPECT_EQ(decoder.Take(), whole[0]) << "cut at " << cut;
    }
  }
}

TEST(KeyDecoder, DropsUnknownSequencesWhole) {
  constexpr std::string_view unknown[] = {
      "\x1b[99;99x", "\x1b[200~",      "\x1b[?2004;1$y",
      "\x1b[>4;2m",  "\x1b[57441u",    "\x1b[97;1:3u",
      "\x1b[12;40R", "\x1b[>0;100;0c", "\x1b[9;9;9;9;9;9;9;9;9;9;9~",
      "\x1b[?1;2c",
  };
  for (std::string_view u : unknown) {
    SCOPED_TRACE(Escaped(u));
    EXPECT_EQ(DecodeAll(std::string(u) + "a"), (std::vector<KeyStroke>{
                                                   {30, 'a'}
    }));
  }
  // Too long to be a sequence: dropped, not read as letters.
  EXPECT_TRUE(DecodeAll("\x1b[" + std::string(70, '1')).empty());
  // Broken off by another Esc: the first part goes, the second is read.
  EXPECT_EQ(DecodeAll("\x1b[1;5\x1b[B"), (std::vector<KeyStroke>{
                                             {80, 224}
  }));
}

// Feeds the bytes as reads of the terminal of at most `read` bytes each, with no time between.
void FeedInReads(KeyDecoder& decoder, std::string_view bytes, size_t read = 4096) {
  for (size_t at = 0; at < bytes.size(); at += read) {
    decoder.Feed(bytes.substr(at, read));
  }
}

std::vector<KeyStroke> TakeAll(KeyDecoder& decoder) {
  std::vector<KeyStroke> keys;
  while (const auto k = decoder.Take()) {
    keys.push_back(*k);
  }
  return keys;
}

const std::vector<KeyStroke> LetterA = {
    {30, 'a'}
};

// Strings the terminal sends (OSC, DCS, APC, PM) are passed over up to BEL or ST, across
// reads, and never typed; CAN and SUB cancel one, and an Esc that starts anything else ends
// it and is read.
TEST(KeyDecoder, PassesOverStringsWhole) {
  constexpr std::string_view strings[] = {
      "\x1b]0;a title\x07",         "\x1b]11;rgb:0000/0000/0000\x1b\\",
      "\x1bP>|xterm(379)\x1b\\",    "\x1bP1$r0;1m\x1b\\",
      "\x1b_Gi=1;OK\x1b\\",         "\x1b^private\x1b\\",
      "\x1b]52;c;\r\n\t\x7f\x1b\\", "\x1b\x1b]0;t\x07",
      "\x1b]0;cancelled\x18",       "\x1bPq#0;2;0;0;0\x1a",
  };
  for (std::string_view bytes : strings) {
    SCOPED_TRACE(Escaped(bytes));
    EXPECT_EQ(DecodeAll(std::string(bytes) + "a"), LetterA);
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
      KeyDecoder decoder;
      decoder.Feed(bytes.substr(0, cut));
      decoder.Elapsed(5ms);
      decoder.Feed(std::string(bytes.substr(cut)) + "a");
      EXPECT_EQ(TakeAll(decoder), LetterA) << "cut at " << cut;
    }
  }
  EXPECT_EQ(DecodeAll("\x1b]0;title\x1b[B"), (std::vector<KeyStroke>{
                                                 {80, 224}
  }));
  // Alone after the wait they are Alt with the character, as before any string.
  EXPECT_EQ(NameOf("\x1bP"), "Alt-P");
  EXPECT_EQ(DecodeAll("\x1b]"), (std::vector<KeyStroke>{
                                    {27, 0}
  }));  // Alt-]
  EXPECT_EQ(NameOf("\x1bX"), "Alt-X");           // not a string: Alt-X with Shift or Caps Lock
}

// A string or an overlong sequence that never ends holds nothing back for longer than the
// sequence wait: the keys typed after it are read.
TEST(KeyDecoder, EndsAStringOrSequenceLeftOpenAfterTheSequenceWait) {
  for (std::string_view start : {"\x1b]0;no end", "\x1bPq",
                                 "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;"
                                 "14;15;16;17;18;19;20;21;22;23;24"}) {
    SCOPED_TRACE(Escaped(start));
    KeyDecoder decoder;
    decoder.Feed(start);
    decoder.Feed("1;2");  // would go on either
    EXPECT_TRUE(TakeAll(decoder).empty());
    EXPECT_EQ(decoder.TimeToDecide(), SequenceWait);
    decoder.Elapsed(SequenceWait);
    EXPECT_FALSE(decoder.TimeToDecide());
    decoder.Feed("a");
    EXPECT_EQ(TakeAll(decoder), LetterA);
  }
}

// A megabyte of one sequence, as a terminal delivers it in reads of 4096 bytes: nothing of it
// is typed, and the key after it is read. The decoder's work for such input is measured by
// bench/key_decoder_bench.cc.
TEST(KeyDecoder, PassesOverAMegabyteSequenceAndReadsTheKeyAfterIt) {
  const std::string megabyte(1 << 20, 'x');
  const std::string digits(1 << 20, '1');
  const std::string sequences[] = {
      "\x1b]0;" + megabyte + "\x07",
      "\x1bP" + megabyte + "\x1b\\",
      "\x1b[" + digits + "~",
      "\x1b[" + digits + ";" + digits + "A",
  };
  for (const std::string& bytes : sequences) {
    SCOPED_TRACE(Escaped(bytes.substr(0, 8)));
    KeyDecoder decoder;
    FeedInReads(decoder, bytes);
    EXPECT_TRUE(TakeAll(decoder).empty());
    decoder.Feed("a");
    EXPECT_EQ(TakeAll(decoder), LetterA);
  }
  // The first Esc ends the string; the run of Escs after it makes the "a" Alt-A.
  KeyDecoder decoder;
  FeedInReads(decoder, "\x1b]0;" + std::string(1 << 20, '\x1b'));
  decoder.Feed("a");
  EXPECT_EQ(TakeAll(decoder), (std::vector<KeyStroke>{
                                  {30, 0}
  }));
}

// Any run of Escs is read as two are: an Esc before Esc is Alt, and the ones before that add
// nothing. A megabyte of them is one key.
TEST(KeyDecoder, ReadsARunOfEscsAsTwo) {
  const std::string run(1 << 20, '\x1b');
  const std::vector<KeyStroke> altEsc = {
      {1, 0}
  };
  EXPECT_EQ(DecodeAll("\x1b\x1b\x1b"), altEsc);
  EXPECT_EQ(DecodeAll("\x1b\x1b\x1b\x1b[A"), (std::vector<KeyStroke>{
                                                 {152, 0}
  }));  // Alt-Up
  for (const std::string& bytes : {run, run + "x"}) {
    KeyDecoder decoder;
    FeedInReads(decoder, bytes);
    EXPECT_EQ(decoder.TimeToDecide(),
              bytes.back() == 'x' ? std::nullopt : std::optional(DefaultEscWait));
    decoder.Elapsed(1s);
    EXPECT_EQ(TakeAll(decoder), (bytes.back() == 'x' ? std::vector<KeyStroke>{{45, 0}} : altEsc));
  }
}

TEST(KeyDecoder, DropsAPartLeftIncompleteAndReadsWhatFollows) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[1;5");
  decoder.Elapsed(SequenceWait - 1ms);
  EXPECT_FALSE(decoder.Take());
  decoder.Elapsed(1ms);
  EXPECT_FALSE(decoder.Take());
  EXPECT_FALSE(decoder.TimeToDecide());
  decoder.Feed("q");
  EXPECT_EQ(decoder.Take(), (KeyStroke{16, 'q'}));
}

TEST(KeyDecoder, KeepsTheProbeAnswersApartFromKeysTypedMeanwhile) {
  KeyDecoder decoder;
  decoder.Feed("x\x1b[?1u");
  decoder.Feed("\x1b[?62;22;52c");
  decoder.Feed("y");
  EXPECT_EQ(decoder.replies().kittyFlags, 1);
  EXPECT_TRUE(decoder.replies().deviceAttributes);
  EXPECT_EQ(decoder.Take(), (KeyStroke{45, 'x'}));
  EXPECT_EQ(decoder.Take(), (KeyStroke{21, 'y'}));
  EXPECT_FALSE(decoder.Take());

  KeyDecoder legacy;
  legacy.Feed("\x1b[?1;2c");
  EXPECT_FALSE(legacy.replies().kittyFlags);
  EXPECT_TRUE(legacy.replies().deviceAttributes);
}

TEST(KeyDecoder, TellsEscFromAltByTheWait) {
  KeyDecoder decoder;
  decoder.Feed("\x1b");
  EXPECT_EQ(decoder.TimeToDecide(), DefaultEscWait);
  decoder.Elapsed(DefaultEscWait - 1ms);
  EXPECT_FALSE(decoder.Take());
  decoder.Elapsed(1ms);
  EXPECT_EQ(decoder.Take(), (KeyStroke{1, 27}));

  decoder.Feed("\x1b");
  decoder.Elapsed(DefaultEscWait - 1ms);
  decoder.Feed("s");
  EXPECT_EQ(decoder.Take(), (KeyStroke{31, 0}));  // Alt-S

  // Esc, the wait, then a letter: two keys.
  decoder.Feed("\x1b");
  decoder.Elapsed(DefaultEscWait);
  decoder.Feed("s");
  EXPECT_EQ(decoder.Take(), (KeyStroke{1, 27}));
  EXPECT_EQ(decoder.Take(), (KeyStroke{31, 's'}));

  // Alone after the wait, ESC [ and ESC O are Alt-[ and Alt-O (Alt-Shift-O).
  EXPECT_EQ(DecodeAll("\x1b["), (std::vector<KeyStroke>{
                                    {26, 0}
  }));
  EXPECT_EQ(DecodeAll("\033O"), (std::vector<KeyStroke>{
                                    {24, 0}
  }));
}

TEST(KeyDecoder, TakesTheEscWaitFromTheEnvironment) {
  setenv("ZEL_ESCDELAY", "120", 1);
  EXPECT_EQ(EscWaitFromEnvironment(), 120ms);
  setenv("ZEL_ESCDELAY", "soon", 1);
  EXPECT_EQ(EscWaitFromEnvironment(), DefaultEscWait);
  unsetenv("ZEL_ESCDELAY");
  EXPECT_EQ(EscWaitFromEnvironment(), DefaultEscWait);

  KeyDecoderOptions slow;
  slow.escWait = 120ms;
  KeyDecoder decoder(slow);
  decoder.Feed("\x1b");
  decoder.Elapsed(100ms);
  decoder.Feed("x");
  EXPECT_EQ(decoder.Take(), (KeyStroke{45, 0}));
}

TEST(KeyDecoder, TakesTheEraseCharacterAsBackspace) {
  KeyDecoderOptions options;
  options.eraseByte = 0x08;
  EXPECT_EQ(NameOf("\x08", options), "Bksp");
  EXPECT_EQ(NameOf("\x7f", options), "Ctrl-Bksp");
}

}  // namespace
}  // namespace zel
