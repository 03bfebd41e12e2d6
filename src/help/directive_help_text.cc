// The help texts of the general directives: one literal per screen line, padded as
// stored, and the table from directive number to text.
#include <algorithm>
#include <array>

#include "help/directive_help.h"

namespace zel {

namespace {

// clang-format off
constexpr std::string_view help4StartPath[] = {
    " 4StartPath = Path                               ",
    " Drive and directory where the shell looks for   ",
    " 4START and 4EXIT.  Default: c:\\4dos             ",
};

constexpr std::string_view helpAlias[] = {
    " Alias = nnnnn                                   ",
    " Bytes of memory reserved for the alias list.    ",
    " Default: 1024         Range: 256 to 32767       ",
    "                                                 ",
    " With a global alias list (LocalAliases = No)    ",
    " only the shell that creates the list uses this  ",
    " value; later shells ignore it.                  ",
};

constexpr std::string_view helpAutoExecPath[] = {
    " AutoExecPath = Path | File                       ",
    " Where the primary shell finds its start-up       ",
    " batch file when it is loaded with /P on the      ",
    " SHELL= line of CONFIG.SYS.                       ",
    "                                                  ",
    " Give a directory alone and the shell runs        ",
    " AUTOEXEC.BAT from that directory.  Give a full   ",
    " file name and the shell runs that file instead   ",
    " and does not look for AUTOEXEC.BAT at all.       ",
    "                                                  ",
    " Default: c:\\                                     ",
    "                                                  ",
    " Naming a file lets several start-up files live   ",
    " side by side in one directory, which helps on    ",
    " machines that boot different configurations      ",
    " (each one points its shell at its own file).     ",
    "                                                  ",
    " The value is one token: no blanks inside it,     ",
    " and a comment may follow it after a blank and a  ",
    " semicolon.  The shell checks the name when it    ",
    " reads the file and reports an invalid path or    ",
    " file name.                                       ",
    "                                                  ",
    " See also: AutoExecParms, 4StartPath              ",
};

constexpr std::string_view helpAutoExecParms[] = {
    " AutoExecParms = String                          ",
    " Parameters handed to AUTOEXEC.BAT (or to the    ",
    " file named by AutoExecPath) when the primary    ",
    " shell runs it.  The batch file sees them as %1, ",
    " %2 and so on.  Default: none                    ",
    "                                                 ",
    " The whole rest of the line is the value.        ",
};

constexpr std::string_view helpDirHistory[] = {
    " DirHistory = nnnn                               ",
    " Bytes of memory for the directory history list  ",
    " used by the directory history window.           ",
    " Default: 256          Range: 128 to 2048        ",
    "                                                 ",
    " With a global list (LocalDirHistory = No) only  ",
    " the first shell's value counts.                 ",
};

constexpr std::string_view helpEnvironment[] = {
    " Environment = nnnnn                             ",
    " Bytes of memory for the master environment of   ",
    " the shell.                                      ",
    " Default: 512          Range: 160 to 32767       ",
};

constexpr std::string_view helpEnvFree[] = {
    " EnvFree = nnnnn                                 ",
    " Least number of bytes that must be free in the  ",
    " environment of each secondary shell.  The shell ",
    " enlarges a secondary shell's environment when   ",
    " needed so that at least this much is free.      ",
    " Default: 128          Range: 128 to 32767       ",
    "                                                 ",
    " See also: Environment                           ",
};

constexpr std::string_view helpHelpOptions[] = {
    " HelpOptions = String                           ",
    " Default switches for the help program, such as ",
    " /E, /F, /I, /L, /M, /Sn or /X.  Default: none  ",
};

constexpr std::string_view helpHelpPath[] = {
    " HelpPath = Path                                 ",
    " Directory of the help program 4HELP.EXE.        ",
    " Older shells use it; newer ones take the help   ",
    " files from InstallPath instead.                 ",
    " Default: none                                   ",
};

constexpr std::string_view helpHistory[] = {
    " History = nnnn                                  ",
    " Bytes of memory for the command history list.   ",
    " Default: 1024         Range: 512 to 8192        ",
    "                                                 ",
    " With a global history (LocalHistory = No) only  ",
    " the shell that creates the list uses the value. ",
    "                                                 ",
    " See also: HistMin, HistCopy, HistMove, HistWrap ",
};

constexpr std::string_view helpINIQuery[] = {
    " INIQuery = Yes | No                             ",
    " Yes makes the shell ask before it processes     ",
    " each following line of 4DOS.INI.  It shows the  ",
    " line and waits for one of these answers:        ",
    "                                                 ",
    "   Y  process the line, then go on               ",
    "   N  skip the line, then go on                  ",
    "   Q  skip this and all remaining lines          ",
    "   R  process this and all remaining lines       ",
    "      without asking                             ",
    "   E  type a new value for the directive (the    ",
    "      directive's name cannot be changed)        ",
    "                                                 ",
    " A later INIQuery = No in the file ends the      ",
    " questions.  Use it to try out settings such as  ",
    " Swapping or the UMB directives: put Yes before  ",
    " them and No after them.                         ",
    "                                                 ",
    " Default: No                                     ",
    "                                                 ",
    " See also: PauseOnError                          ",
};

constexpr std::string_view helpInstallPath[] = {
    " InstallPath = Path                              ",
    " Directory holding the help files, OPTION.EXE    ",
    " and the other files of the shell.  Normally set ",
    " by the installation; change it only when those  ",
    " files are moved elsewhere.  Default: none       ",
    " See also: HelpPath                              ",
};

constexpr std::string_view helpLocalAliases[] = {
    " LocalAliases = Yes | No                         ",
    " Yes gives every shell its own alias list.  No   ",
    " makes all shells share one global list.         ",
    " Default: Yes                                    ",
    " See also: Alias, UMBALias, Inherit              ",
};

constexpr std::string_view helpLocalDirHistory[] = {
    " LocalDirHistory = Yes | No                      ",
    " Yes gives every shell its own directory         ",
    " history.  No makes all shells share one global  ",
    " directory history list.                         ",
    " Default: Yes                                    ",
    " See also: DirHistory, UMBDirhistory             ",
};

constexpr std::string_view helpLocalHistory[] = {
    " LocalHistory = Yes | No                         ",
    " Yes gives every shell its own command history.  ",
    " No makes all shells share one global list.      ",
    " Default: Yes                                    ",
    " See also: History, UMBHistory, Inherit          ",
};

constexpr std::string_view helpPauseOnError[] = {
    " PauseOnError = Yes | No                         ",
    " Yes stops after each error message about a      ",
    " line of 4DOS.INI and waits for a key before the ",
    " rest of the file is processed.  No shows the    ",
    " message and goes straight on.                   ",
    " Default: Yes         See also: INIQuery         ",
};

constexpr std::string_view helpREXXPath[] = {
    " REXXPath = File                                 ",
    " The REXX interpreter the shell runs for batch   ",
    " files (.BAT) whose first characters are /*.     ",
    "                                                 ",
    " Give the full path and file name when the       ",
    " interpreter is not in a directory of the PATH.  ",
    "                                                 ",
    " PC-DOS 7 and later come with REXX.EXE, which    ",
    " the shell uses when this directive is not set;  ",
    " set it when REXX.EXE cannot be found through    ",
    " the PATH.                                       ",
    "                                                 ",
    " Default: none                                   ",
    " The value is one token: it ends at a blank, and ",
    " a comment may follow it.                        ",
};

constexpr std::string_view helpSwapping[] = {
    " Swapping = Type [, Type] ...                     ",
    " Where the shell puts its transient part while    ",
    " a program runs.  The types are tried in the      ",
    " order given, separated by commas:                ",
    "                                                  ",
    "   EMS      expanded memory (EMS 3.2 or later)    ",
    "   XMS      extended memory (XMS manager and a    ",
    "            286 or better processor)              ",
    "   d:\\path  a hidden swap file 4DOSSWAP.nnn       ",
    "            (nnn = shell number) in that          ",
    "            directory; a RAM disk is fastest,     ",
    "            a floppy disk far too slow            ",
    "   None     no swapping: the transient part       ",
    "            stays in memory, costing about 245K   ",
    "                                                  ",
    " None is always added at the end of the list,     ",
    " so the shell starts even when no other type      ",
    " works.  Example:  Swapping = EMS, D:\\, C:\\SWAP   ",
    "                                                  ",
    " Default: EMS, XMS, c:\\, None                     ",
    "                                                  ",
    " The whole rest of the line is the value: put     ",
    " comments on a line of their own.                 ",
    " See also: SwapReopen, UniqueSwapName             ",
};

constexpr std::string_view helpTreePath[] = {
    " TreePath = Path                                 ",
    " Directory of JPSTREE.IDX, the directory list    ",
    " used by extended directory searches.            ",
    " Default: none (the root of drive C:)            ",
};

constexpr std::string_view helpUMBALias[] = {
    " UMBALias = Yes | No | 1..8                      ",
    " Yes tries to put the global alias list into an  ",
    " upper memory block (UMB).  A number from 1 to 8 ",
    " asks for that UMB region.                       ",
    "                                                 ",
    " Region numbers need DOS 5 or later with         ",
    " DOS=UMB in CONFIG.SYS.  With an unusable region ",
    " the first free region is taken; with no upper   ",
    " memory at all the list stays in low memory.     ",
    "                                                 ",
    " Only the shell creating the global list uses    ",
    " it; no effect with LocalAliases = Yes.          ",
    "                                                 ",
    " Default: No          See also: Alias            ",
};

constexpr std::string_view helpUMBDirhistory[] = {
    " UMBDirhistory = Yes | No | 1..8                 ",
    " Yes tries to put the global directory history   ",
    " into an upper memory block (UMB); a number from ",
    " 1 to 8 asks for that UMB region.                ",
    "                                                 ",
    " Region numbers need DOS 5 or later with         ",
    " DOS=UMB; otherwise the first free region or, if ",
    " there is none, low memory is used.              ",
    "                                                 ",
    " Only the shell that creates the global list     ",
    " uses it; it has no effect with                  ",
    " LocalDirHistory = Yes.           Default: No    ",
};

constexpr std::string_view helpUMBEnvironment[] = {
    " UMBEnvironment = Yes | No | 1..8                ",
    " Yes tries to load the master environment into   ",
    " an upper memory block (UMB); 1 to 8 names the   ",
    " UMB region.  This saves low memory, but a few   ",
    " programs that change the master environment     ",
    " directly may then fail.                         ",
    "                                                 ",
    " Default: No          See also: Environment      ",
};

constexpr std::string_view helpUMBHistory[] = {
    " UMBHistory = Yes | No | 1..8                    ",
    " Yes tries to put the global command history     ",
    " into an upper memory block (UMB); a number from ",
    " 1 to 8 asks for that UMB region.                ",
    "                                                 ",
    " Region numbers need DOS 5 or later with         ",
    " DOS=UMB; otherwise the first free region or low ",
    " memory is used.                                 ",
    "                                                 ",
    " It has no effect with LocalHistory = Yes.       ",
    " Default: No          See also: History          ",
};

constexpr std::string_view helpUMBLoad[] = {
    " UMBLoad = Yes | No | 1..8                       ",
    " Yes tries to load the resident part of the      ",
    " shell into an upper memory block (UMB); 1 to 8  ",
    " names the UMB region.  The part left in low     ",
    " memory shrinks from about 3K to 256 bytes.      ",
    "                                                 ",
    " Default: No                                     ",
};

struct DirectiveHelpRow {
  DirectiveNumber number;
  int width;
  std::span<const std::string_view> lines;
};

constexpr DirectiveHelpRow directiveHelpRows[] = {
// No. width  text
  {  1, 49,    help4StartPath },
  {  2, 49,    helpAlias },
  {  3, 50,    helpAutoExecPath },
  {  4, 49,    helpAutoExecParms },
  {  5, 49,    helpDirHistory },
  {  6, 49,    helpEnvironment },
  {  7, 49,    helpEnvFree },
  {  8, 48,    helpHelpOptions },
  {  9, 49,    helpHelpPath },
  { 10, 49,    helpHistory },
  { 11, 49,    helpINIQuery },
  { 12, 49,    helpInstallPath },
  { 13, 49,    helpLocalAliases },
  { 14, 49,    helpLocalDirHistory },
  { 15, 49,    helpLocalHistory },
  { 16, 49,    helpPauseOnError },
  { 17, 49,    helpREXXPath },
  { 18, 50,    helpSwapping },
  { 19, 49,    helpTreePath },
  { 20, 49,    helpUMBALias },
  { 21, 49,    helpUMBDirhistory },
  { 22, 49,    helpUMBEnvironment },
  { 23, 49,    helpUMBHistory },
  { 24, 49,    helpUMBLoad },
};
// clang-format on

static_assert(std::ranges::is_sorted(directiveHelpRows, {}, &DirectiveHelpRow::number));
static_assert(std::ranges::all_of(directiveHelpRows, [](const DirectiveHelpRow& r) {
  return r.number >= 1 && r.number <= 116 && IsWellFormed(r.width, r.lines);
}));

constexpr std::array<HelpText, GeneralSlots> helpByNumber = [] {
  std::array<HelpText, GeneralSlots> table{};
  for (const DirectiveHelpRow& r : directiveHelpRows) {
    table[r.number] = {r.width, r.lines};
  }
  return table;
}();

static_assert([] {
  size_t lines = 0;
  for (const HelpText& text : helpByNumber) {
    lines += text.lines.size();
  }
  return lines > 0;
}());

}  // namespace

HelpText DirectiveHelpText(DirectiveNumber number) {
  if (number < 0 || number >= GeneralSlots) {
    return {};
  }
  return helpByNumber[number];
}

}  // namespace zel
