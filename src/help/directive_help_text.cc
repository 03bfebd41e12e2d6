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

// Seven literals become seven screen rows, 5 to 11, because ShowDirectiveHelp moves down one row
// before each write. The default 1024 and the range are only text here; changing them changes no
// limit.
constexpr std::string_view helpAlias[] = {
    " Alias = nnnnn                                   ",
    " Bytes of memory reserved for the alias list.    ",
    " Default: 1024         Range: 256 to 32767       ",
    "                                                 ",
    " With a global alias list (LocalAliases = No)    ",
    " only the shell that creates the list uses this  ",
    " value; later shells ignore it.                  ",
};

// With 24 lines this is one of the two longest texts. It fills rows 5 to 28, which leaves nine
// rows before row 37, the last one RunDirectiveHelp blanks. Its table row gives width 50. The
// "c:\\" line looks one column too long in the source because the escaped backslash is stored as
// one character.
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

// The statement that the whole rest of the line is the value sets this directive apart from
// AutoExecPath, whose text allows a comment after a blank and a semicolon. Keep that difference
// when rewording either of them.
constexpr std::string_view helpAutoExecParms[] = {
    " AutoExecParms = String                          ",
    " Parameters handed to AUTOEXEC.BAT (or to the    ",
    " file named by AutoExecPath) when the primary    ",
    " shell runs it.  The batch file sees them as %1, ",
    " %2 and so on.  Default: none                    ",
    "                                                 ",
    " The whole rest of the line is the value.        ",
};

// The size counts only for the first shell when the history is global, so the text ties it to
// LocalDirHistory = No. The same ownership rule is worded again under UMBDirhistory, and the two
// should agree.
constexpr std::string_view helpDirHistory[] = {
    " DirHistory = nnnn                               ",
    " Bytes of memory for the directory history list  ",
    " used by the directory history window.           ",
    " Default: 256          Range: 256 to 2048        ",
    "                                                 ",
    " With a global list (LocalDirHistory = No) only  ",
    " the first shell's value counts.                 ",
};

// The range 160 to 32767 is the one a refused entry quotes on the description line, as in "99999
// refused. Environment: 160 to 32767". The help holds it as plain characters, so a changed bound
// has to be edited here as well.
constexpr std::string_view helpEnvironment[] = {
    " Environment = nnnnn                             ",
    " Bytes of memory for the master environment of   ",
    " the shell.                                      ",
    " Default: 512          Range: 160 to 32767       ",
};

// This is a minimum of free space and not a total size. With the default 128, a secondary shell
// that would have 100 bytes free gets at least 28 more.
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

// These three lines are the only text whose table row gives width 48. Whoever pads them to 49 like
// their neighbours has to change that row too, since width and lines are checked together.
constexpr std::string_view helpHelpOptions[] = {
    " HelpOptions = String                           ",
    " Default switches for the help program, such as ",
    " /E, /F, /I, /L, /M, /Sn or /X.  Default: none  ",
};

// The text points to InstallPath for newer shells, and InstallPath refers back to HelpPath. An
// edit to what either says about the place of the help files touches both.
constexpr std::string_view helpHelpPath[] = {
    " HelpPath = Path                                 ",
    " Directory of the help program 4HELP.EXE.        ",
    " Older shells use it; newer ones take the help   ",
    " files from InstallPath instead.                 ",
    " Default: none                                   ",
};

// The range ends at 8192, lower than the 32767 given for the alias list. As with the other shared
// lists, the size matters only in the shell that creates the list, here when LocalHistory = No.
constexpr std::string_view helpHistory[] = {
    " History = nnnn                                  ",
    " Bytes of memory for the command history list.   ",
    " Default: 1024         Range: 256 to 8192        ",
    "                                                 ",
    " With a global history (LocalHistory = No) only  ",
    " the shell that creates the list uses the value. ",
    "                                                 ",
    " See also: HistMin, HistCopy, HistMove, HistWrap ",
};

// The 21 lines take rows 5 to 25. The deeper indent sets the answer letters apart, and a
// continuation line starts under the explanation, not under the letter. The questions run from a
// Yes line to a later No line, so the place of the directive in the file matters.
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

// The directive is normally set by the installation, so the text warns against changing it unless
// the files have moved. It names no usable default, only "none".
constexpr std::string_view helpInstallPath[] = {
    " InstallPath = Path                              ",
    " Directory holding the help files, OPTION.EXE    ",
    " and the other files of the shell.  Normally set ",
    " by the installation; change it only when those  ",
    " files are moved elsewhere.  Default: none       ",
    " See also: HelpPath                              ",
};

// Yes and No read the opposite way to "global": No is the value that shares the list. The texts
// for Alias and UMBALias rely on this sense when they name LocalAliases = No or Yes.
constexpr std::string_view helpLocalAliases[] = {
    " LocalAliases = Yes | No                         ",
    " Yes gives every shell its own alias list.  No   ",
    " makes all shells share one global list.         ",
    " Default: Yes                                    ",
    " See also: Alias, UMBALias, Inherit              ",
};

// The sense is the same as in LocalAliases, with No as the shared case. The reference spells
// UMBDirhistory with a small h, just as that directive's own heading does, so a reader can find it
// in the list.
constexpr std::string_view helpLocalDirHistory[] = {
    " LocalDirHistory = Yes | No                      ",
    " Yes gives every shell its own directory         ",
    " history.  No makes all shells share one global  ",
    " directory history list.                         ",
    " Default: Yes                                    ",
    " See also: DirHistory, UMBDirhistory             ",
};

// History and UMBHistory both depend on this switch: the size is used by the creating shell only
// when the value is No, and the upper memory request has no effect when it is Yes.
constexpr std::string_view helpLocalHistory[] = {
    " LocalHistory = Yes | No                         ",
    " Yes gives every shell its own command history.  ",
    " No makes all shells share one global list.      ",
    " Default: Yes                                    ",
    " See also: History, UMBHistory, Inherit          ",
};

// The default Yes waits for a key after a faulty line, so a start-up that nobody watches stops
// there. The last line holds the default and the reference together and saves a row.
constexpr std::string_view helpPauseOnError[] = {
    " PauseOnError = Yes | No                         ",
    " Yes stops after each error message about a      ",
    " line of 4DOS.INI and waits for a key before the ",
    " rest of the file is processed.  No shows the    ",
    " message and goes straight on.                   ",
    " Default: Yes         See also: INIQuery         ",
};

// A file named here takes the place of REXX.EXE, which the text gives as the choice when the
// directive is unset. Since the value is one token, a path with a blank would end at that blank.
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

// Order is meaning here: the types are tried from left to right and None is added at the end. With
// "EMS, D:\, C:\SWAP" the shell tries EMS, then the root of D:, then C:\SWAP, and at last stays in
// memory. Each doubled backslash is stored as one character, so those source lines look wider than
// the 50 columns given in the table row.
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

// The default reads "none", and the words in brackets say what that means in practice: the root of
// drive C:. FuzzyCd names the same JPSTREE.IDX file, so a new file name would have to be changed
// in both texts.
constexpr std::string_view helpTreePath[] = {
    " TreePath = Path                                 ",
    " Directory of JPSTREE.IDX, the directory list    ",
    " used by extended directory searches.            ",
    " Default: none (the root of drive C:)            ",
};

// Three outcomes are described for a number: the region asked for, else the first free region,
// else low memory. The request never stops the list from being made. The capital L in the name is
// the spelling used in the reference under LocalAliases.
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

// It uses the same fallback order as UMBALias, told in fewer lines. The closing condition is the
// counterpart of the LocalDirHistory text: a local history has no global list that could be moved.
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

// Unlike the list directives, this one has no condition about a shared list, because it concerns
// the master environment. The text names a cost too: programs that change that environment
// directly may fail.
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

// The last two lines give the condition and the default. The request matters only for a shared
// history, that is with LocalHistory = No, since the text rules out any effect with Yes.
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

// The numbers show the gain: about 3K shrinks to 256 bytes, which frees roughly 2.75K of low
// memory. They describe the resident part only; the transient part is the subject of Swapping.
constexpr std::string_view helpUMBLoad[] = {
    " UMBLoad = Yes | No | 1..8                       ",
    " Yes tries to load the resident part of the      ",
    " shell into an upper memory block (UMB); 1 to 8  ",
    " names the UMB region.  The part left in low     ",
    " memory shrinks from about 3K to 256 bytes.      ",
    "                                                 ",
    " Default: No                                     ",
};

// Rounding goes up to the next multiple of 16: 1000 becomes 1008, while the default 1024 is
// already a multiple and stays. The size counts only for the shell that creates a global list, as
// with Alias.
constexpr std::string_view helpFunction[] = {
    " Function = nnnnn                                ",
    " Bytes of memory reserved for the function list, ",
    " the user-defined functions that FUNCTION makes  ",
    " and that lines call as @NAME[...].              ",
    " Default: 1024         Range: 256 to 32767       ",
    "                                                 ",
    " The shell rounds the size up to a multiple of   ",
    " 16.  With a global function list                ",
    " (LocalFunctions = No) only the shell that       ",
    " creates the list uses this value; later shells  ",
    " ignore it.                                      ",
    "                                                 ",
    " See also: LocalFunctions, UMBFunction, Alias    ",
};

// Naming a log file and starting the log are separate settings. This one starts it, while
// HistLogName only says where it goes. The history log takes lines typed at the prompt, in
// contrast to LogOn, which covers batch files too.
constexpr std::string_view helpHistLogOn[] = {
    " HistLogOn = Yes | No                            ",
    " Yes starts the history log when the shell       ",
    " starts: every command line typed at the prompt  ",
    " is written to the history log file, as after    ",
    " LOG /H ON.  No leaves the log off until LOG /H  ",
    " turns it on.                                    ",
    " Default: No                                     ",
    "                                                 ",
    " The file is the one HistLogName names.          ",
    " See also: HistLogName, LogOn                    ",
};

// No shares one list, the same sense as in LocalAliases and LocalHistory. UMBFunction states its
// condition the other way round from its neighbours, as "only with LocalFunctions = No", which
// amounts to the same rule.
constexpr std::string_view helpLocalFunctions[] = {
    " LocalFunctions = Yes | No                       ",
    " Yes gives every shell its own function list.    ",
    " No makes all shells share one global list, so   ",
    " that a function defined in one shell is known   ",
    " in all of them.                                 ",
    " Default: Yes                                    ",
    " See also: Function, UMBFunction, Inherit        ",
};

// The command log records what the shell runs, with date and time, from the prompt and from batch
// files. LogErrors depends on it, because error messages are added only while this log is on.
constexpr std::string_view helpLogOn[] = {
    " LogOn = Yes | No                                ",
    " Yes starts the command log when the shell       ",
    " starts: every command it runs, from the prompt  ",
    " or from a batch file, is written with date and  ",
    " time to the log file, as after LOG ON.  No      ",
    " leaves the log off until LOG turns it on.       ",
    " Default: No                                     ",
    "                                                 ",
    " The file is the one LogName names.              ",
    " See also: LogName, LogErrors, HistLogOn         ",
};

// A region that cannot be used leads to the first free one, and without any the list stays in low
// memory. With the default LocalFunctions = Yes the directive changes nothing, which is why the
// condition stands apart after a blank row.
constexpr std::string_view helpUMBFunction[] = {
    " UMBFunction = Yes | No | 1..8                   ",
    " Yes tries to put the global function list into  ",
    " an upper memory block (UMB); a number from 1 to ",
    " 8 asks for that UMB region.                     ",
    "                                                 ",
    " Region numbers need DOS 5 or later with         ",
    " DOS=UMB; otherwise the first free region or low ",
    " memory is used.                                 ",
    "                                                 ",
    " It has an effect only with LocalFunctions = No. ",
    " Default: No          See also: Function         ",
};

// The quotes around a and p are escaped in the source, so that line looks four columns longer than
// what is stored. The list of exceptions matters to scripts: %_TIME and @MAKETIME keep their form
// whatever is chosen here.
constexpr std::string_view helpAmPm[] = {
    " AmPm = Yes | No | Auto                          ",
    " How times are shown.  Yes uses the 12-hour      ",
    " clock with a trailing \"a\" or \"p\"; No uses the   ",
    " 24-hour clock; Auto follows the time format of  ",
    " the country set in DOS.                         ",
    "                                                 ",
    " It affects DIR, SELECT, the LOG file, TIME,     ",
    " DATE and TIMER, but not %_TIME, @MAKETIME, the  ",
    " $t and $T of PROMPT or date and time ranges.    ",
    " Default: No                                     ",
};

// Auto is both the default and the usual choice. Yes and No are described as overrides for the
// case where the shell's own test gives the wrong answer, not as a way to load or remove a driver.
constexpr std::string_view helpANSI[] = {
    " ANSI = Yes | No | Auto                          ",
    " Tells the shell whether an ANSI driver is       ",
    " loaded, so that CLS and COLOR can use it.  Auto ",
    " lets the shell find out by itself; set Yes or   ",
    " No when an unusual driver or load order fools   ",
    " the test.                                       ",
    " Default: Auto           See also: SETDOS /A     ",
};

// Three escapes stand in one line, two quotes and a backslash, so the source shows six characters
// where three are stored. Trailing blanks must be counted on the stored text.
constexpr std::string_view helpAppendToDir[] = {
    " AppendToDir = Yes | No                          ",
    " Yes adds a \"\\\" to the names of directories      ",
    " found by filename completion.                   ",
    " Default: No                                     ",
};

// The value is only the state a batch file starts with. With No, a file that says ECHO ON still
// shows its commands, and with Yes, one that says ECHO OFF still hides them.
constexpr std::string_view helpBatchEcho[] = {
    " BatchEcho = Yes | No                            ",
    " Echo state that batch files start with.  Yes    ",
    " shows each batch file command unless the file   ",
    " says ECHO OFF; No hides the commands unless it  ",
    " says ECHO ON.                                   ",
    " Default: Yes            See also: SETDOS /V     ",
};

// The value 0 is inside the range but is not a tone: here or in BeepLength it silences the error
// beep, and a plain BEEP then needs its own frequency and length. BeepLength repeats the part
// about the error beep.
constexpr std::string_view helpBeepFreq[] = {
    " BeepFreq = nnnnn                                ",
    " Tone of the BEEP command in hertz when no       ",
    " frequency is given, and of the error beep for   ",
    " an invalid key.                                 ",
    " Default: 440          Range: 0 to 20000         ",
    "                                                 ",
    " 0 here or in BeepLength turns the error beep    ",
    " off; BEEP then sounds only when a frequency     ",
    " and a length are given.                         ",
};

// Lengths are counted in ticks of about 1/18 second, so the default 2 lasts about 0.11 second, 18
// about one second, and the upper bound 54 about three seconds.
constexpr std::string_view helpBeepLength[] = {
    " BeepLength = nn                                 ",
    " Length of the default and the error beep in     ",
    " clock ticks (about 1/18 second each).           ",
    " Default: 2            Range: 0 to 54            ",
    " 0 silences the error beep.  See also: BeepFreq  ",
};

constexpr std::string_view helpCommandSep[] = {
    " CommandSep = c                                  ",
    " The character that separates several commands   ",
    " typed on one line, as in:  cd \\ ^ dir           ",
    " Default: ^                                      ",
    "                                                 ",
    " The redirection characters < > | cannot be      ",
    " used, nor blank, tab, comma or equal sign.      ",
    " SETLOCAL saves the character and ENDLOCAL       ",
    " restores it.                                    ",
    " See also: SETDOS /C, EscapeChar, ParameterChar  ",
};

// One text describes four directives, and the table files it under number 41 alone, with width 50.
// Numbers 38 to 40 have no row and return no lines. With the defaults the window covers columns 3
// to 74 and rows 3 to 18, border included.
constexpr std::string_view helpCDDWinHeight[] = {
    " CDDWinLeft = nnnn, CDDWinTop = nnnn,             ",
    " CDDWinWidth = nnnn, CDDWinHeight = nnnn          ",
    " Position and size of the popup window that       ",
    " shows the matches of an extended directory       ",
    " search, in characters, with its border.          ",
    "              Default   Range                     ",
    " CDDWinLeft      3      0 to 2048  (column)       ",
    " CDDWinTop       3      0 to 2048  (row)          ",
    " CDDWinWidth    72      0 to 2048                 ",
    " CDDWinHeight   16      0 to 2048                 ",
    "                                                  ",
    " Positions count from the top left corner; the    ",
    " window is kept on the screen, at least 10 x 5.   ",
    " Old files' CDWin... names are read as these.     ",
    " See also: CDDWinColors, FuzzyCd, PopupWinLeft    ",
};

// The value -1 is legal in the file although it lies outside the printed range, and it means that
// the cursor shape is left alone. PercentField accepts -1 to 100 as well, so the text has to
// explain the extra value.
constexpr std::string_view helpCursorIns[] = {
    " CursorIns = nnn                                 ",
    " Height of the cursor in insert mode, as a       ",
    " percentage of the character cell, while a       ",
    " command line or other line input is edited      ",
    " (DESCRIBE, ESET, INPUT and the like).           ",
    " Default: 100          Range: 0% to 100%         ",
    "                                                 ",
    " -1 leaves the cursor shape alone, so that       ",
    " another program may control it; the file may    ",
    " hold -1 although the range shows 0% to 100%.    ",
    "                                                 ",
    " Video BIOSes map percentages to scan lines in   ",
    " coarse steps, so neighbouring values can give   ",
    " the same shape.                                 ",
    "                                                 ",
    " See also: CursorOver, EditMode, SETDOS /S       ",
};

// This is the overstrike counterpart of CursorIns, with the default 15 against 100. The meaning of
// -1 is given in short form here and in full there.
constexpr std::string_view helpCursorOver[] = {
    " CursorOver = nnn                                ",
    " Height of the cursor in overstrike mode, as a   ",
    " percentage of the character cell, while a line  ",
    " is edited.  -1 leaves the cursor alone.         ",
    " Default: 15           Range: 0% to 100%         ",
    "                                                 ",
    " See also: CursorIns, EditMode, SETDOS /S        ",
};

// The separator must differ from ThousandsChar, so swapping the two characters means changing both
// directives at once. Changing only one of them would leave a moment when both hold the same
// character.
constexpr std::string_view helpDecimalChar[] = {
    " DecimalChar = . | , | Auto                      ",
    " The decimal separator used by @EVAL, by         ",
    " numeric comparisons in IF and IFF, in version   ",
    " numbers and similar places.                     ",
    "                                                 ",
    " Only a period or a comma can be chosen.  Auto   ",
    " takes the separator of the country set in DOS.  ",
    "                                                 ",
    " DecimalChar and ThousandsChar must differ:      ",
    " change them together.                           ",
    "                                                 ",
    " Default: Auto                                   ",
    "                                                 ",
    " See also: ThousandsChar, SETDOS /G              ",
};

// The limit applies to what DESCRIBE accepts. The default 40 sits near the lower bound of 20, and
// the range runs up to 512 characters.
constexpr std::string_view helpDescriptionMax[] = {
    " DescriptionMax = nnn                            ",
    " Longest file description, in characters, that   ",
    " DESCRIBE accepts.                               ",
    " Default: 40           Range: 20 to 512          ",
    "                                                 ",
    " Descriptions are kept in the file named by      ",
    " DescriptionName and are shown by DIR and        ",
    " SELECT.                                         ",
    "                                                 ",
    " See also: Descriptions, DescriptionName         ",
};

// The rest of the line is the value, so words after the name would become part of it. The warning
// about other systems is the reason to leave the default name in place.
constexpr std::string_view helpDescriptionName[] = {
    " DescriptionName = File                          ",
    " Name of the hidden file in each directory that  ",
    " holds the file descriptions.                    ",
    " Default: descript.ion                           ",
    " A different name makes the descriptions hard to ",
    " move to other systems.  The rest of the line is ",
    " the value.           See also: Descriptions     ",
};

// Yes keeps a description with its file when COPY, DEL, MOVE or REN handles it. With No the
// description files are not touched, so an entry can stay behind for a file that has moved.
constexpr std::string_view helpDescriptions[] = {
    " Descriptions = Yes | No                         ",
    " Yes makes COPY, DEL, MOVE and REN carry file    ",
    " descriptions along with the files they handle.  ",
    " No leaves the description files untouched.      ",
    " Default: Yes                                    ",
    " See also: DescriptionName, SETDOS /D            ",
};

// The value only sets the mode in which editing starts; the Ins key still toggles it. Which of
// CursorIns and CursorOver gives the cursor height follows from the mode in force.
constexpr std::string_view helpEditMode[] = {
    " EditMode = Insert | OverStrike                  ",
    " Mode in which the line editor starts.           ",
    " Default: OverStrike   (Ins toggles the mode)    ",
    " See also: CursorIns, CursorOver, SETDOS /M      ",
};

// The default is a control character, written as Ctrl-X because a raw one would not be readable in
// the list. The refused characters are the same as for CommandSep.
constexpr std::string_view helpEscapeChar[] = {
    " EscapeChar = c                                  ",
    " The character that takes away the special       ",
    " meaning of the character after it, so that for  ",
    " example a ^ or a > can be typed literally.      ",
    " A few letters after it stand for control        ",
    " characters (such as e for Esc, r for CR).       ",
    " Default: Ctrl-X                                 ",
    "                                                 ",
    " The redirection characters < > | cannot be      ",
    " used, nor blank, tab, comma or equal sign.      ",
    " SETLOCAL saves the character and ENDLOCAL       ",
    " restores it.                                    ",
    " See also: SETDOS /E, CommandSep, ParameterChar  ",
};

// It is an upper limit on digits after the decimal point, and @EVAL can override it for one
// expression with =n.n. Its range, 0 to 10, is the same as the one for EvalMin.
constexpr std::string_view helpEvalMax[] = {
    " EvalMax = nn                                    ",
    " Most digits after the decimal point in the      ",
    " results of @EVAL.  @EVAL[expression=n.n] can    ",
    " override it.                                    ",
    " Default: 8            Range: 0 to 10            ",
    " See also: EvalMin, DecimalChar, SETDOS /F       ",
};

// The minimum pads with zeros: with EvalMin = 2 a result of 3.5 is shown as 3.50. It gives way to
// the maximum, so EvalMin = 9 is ignored while EvalMax is at its default 8.
constexpr std::string_view helpEvalMin[] = {
    " EvalMin = nn                                    ",
    " Least digits after the decimal point in the     ",
    " results of @EVAL; short results are filled up   ",
    " with zeros.  It is ignored when it is larger    ",
    " than EvalMax.                                   ",
    " Default: 0            Range: 0 to 10            ",
    " See also: EvalMax, SETDOS /F                    ",
};

// The form is a list of groups, each a command, a colon and extensions, with semicolons between
// groups. TextField does not take blanks or ";", both of which occur in such a value, and the text
// sends the reader to the INI file.
constexpr std::string_view helpFileCompletion[] = {
    " FileCompletion = cmd: ext ...; cmd: ext ...     ",
    " Which files filename completion offers for each ",
    " command, as in  cd: dirs; edit: txt bat         ",
    " Default: none.  The FILECOMPLETION variable     ",
    " takes the same form.  Edit it in the INI file.  ",
};

// The text explains only 0, which turns the searches off, and otherwise lists 1 to 3 as modes. The
// last line has a single blank after CDDWinLeft, so a longer reference there needs a row of its
// own.
constexpr std::string_view helpFuzzyCd[] = {
    " FuzzyCd = 0 | 1 | 2 | 3                         ",
    " Mode of extended directory searches, which find ",
    " a directory by name in the JPSTREE.IDX list     ",
    " when CD, CDD or an automatic directory change   ",
    " cannot find it.  0 turns them off.              ",
    " Default: 0       See also: TreePath, CDDWinLeft ",
};

// HistCopy wins over HistMove, which is why the text advises No when moving is wanted. With A, B
// in the history and A recalled, Yes gives A, B, A, while HistMove = Yes alone gives B, A.
constexpr std::string_view helpHistCopy[] = {
    " HistCopy = Yes | No                             ",
    " What happens to a line recalled from the        ",
    " command history and executed.  Yes copies it to ",
    " the end of the history; No does not.  The old   ",
    " copy always stays where it was.                 ",
    " Default: No                                     ",
    "                                                 ",
    " Leave it at No when HistMove = Yes is wanted,   ",
    " because HistCopy = Yes overrides HistMove.      ",
};

// A name without a path lands in the root of the boot drive, and setting it starts nothing.
// HistLogOn or LOG /H ON does the starting, the same split that LogName and LogOn have.
constexpr std::string_view helpHistLogName[] = {
    " HistLogName = File                              ",
    " Name, and optionally path, of the history log.  ",
    " Without a path it goes to the root of the boot  ",
    " drive.  It does not start logging: LOG /H ON    ",
    " does that.                                      ",
    " Default: 4DOSHLOG            See also: LogName  ",
};

// The length is compared with the value as a minimum. With 3, "cd" is dropped because it has two
// characters, and "dir" is kept because it has three. A leading @ keeps a line out whatever the
// value.
constexpr std::string_view helpHistMin[] = {
    " HistMin = nnn                                   ",
    " Shortest command line that is kept in the       ",
    " command history; shorter lines are not saved.   ",
    " 0 keeps everything.  A line typed with a        ",
    " leading @ is never saved.                       ",
    " Default: 0            Range: 0 to 256           ",
};

// The same rule is told from the other side in HistCopy: when both are Yes the line is copied and
// the original stays. An edit to the order of precedence must reach both texts.
constexpr std::string_view helpHistMove[] = {
    " HistMove = Yes | No                             ",
    " Yes moves a recalled and executed line to the   ",
    " end of the command history, taking it away      ",
    " from its old place.                             ",
    "                                                 ",
    " HistCopy = Yes copies the line instead and      ",
    " leaves the original; HistMove has no effect     ",
    " while HistCopy = Yes.                           ",
    " Default: No                                     ",
    " See also: HistCopy, HistWrap                    ",
};

// Wrapping concerns recall at the prompt and not the history window, which the text excludes by
// name. With Yes, stepping back past the oldest line arrives at the newest.
constexpr std::string_view helpHistWrap[] = {
    " HistWrap = Yes | No                             ",
    " Whether recalling commands at the prompt wraps  ",
    " around at the ends of the history list.         ",
    "                                                 ",
    " Yes makes the list circular: after the oldest   ",
    " line comes the newest again.  No stops at the   ",
    " first and at the last line.                     ",
    "                                                 ",
    " The history window never wraps.                 ",
    " Default: Yes                                    ",
};

// The list of what is lost comes before the use case, because Yes turns off editing, recall, the
// directory history window and completion together. SETDOS /L is offered for a single program so
// that the setting need not be permanent.
constexpr std::string_view helpLineInput[] = {
    " LineInput = Yes | No                            ",
    " Yes makes the shell read command lines a whole  ",
    " line at a time, as COMMAND.COM does, instead of ",
    " key by key.                                     ",
    "                                                 ",
    " That turns off command-line editing, history    ",
    " recall, the directory history window and        ",
    " filename completion.                            ",
    "                                                 ",
    " It is meant only for the rare resident program  ",
    " or application that works properly only with    ",
    " line input.  For a single program SETDOS /L     ",
    " switches the mode for a while instead.          ",
    "                                                 ",
    " Default: No                                     ",
};

// It mirrors HistLogName, with its own default name, 4DOSLOG against 4DOSHLOG, so the two logs do
// not share a file by default. The name alone starts no logging.
constexpr std::string_view helpLogName[] = {
    " LogName = File                                  ",
    " Name, and optionally path, of the command log.  ",
    " Without a path it goes to the root of the boot  ",
    " drive.  It does not start logging: LOG ON does. ",
    " Default: 4DOSLOG         See also: HistLogName  ",
};

// Yes has two effects that point in opposite directions: > refuses a file that exists, and >>
// refuses one that does not.
constexpr std::string_view helpNoClobber[] = {
    " NoClobber = Yes | No                            ",
    " Yes keeps output redirection (>) from           ",
    " overwriting a file that already exists, and     ",
    " makes append redirection (>>) require one.      ",
    " Default: No             See also: SETDOS /N     ",
};

// The character works only after a percent sign. With the default, %& stands for all arguments and
// %2& for those from the second on. The three characters set by ParameterChar, CommandSep and
// EscapeChar are all saved by SETLOCAL.
constexpr std::string_view helpParameterChar[] = {
    " ParameterChar = c                               ",
    " The character that, after a percent sign,       ",
    " stands for all arguments (%&) or all arguments  ",
    " from the n-th on (%n&) in batch files and       ",
    " aliases.                                        ",
    " Default: &                                      ",
    " SETLOCAL saves the character and ENDLOCAL       ",
    " restores it.                                    ",
    " See also: SETDOS /P, CommandSep, EscapeChar     ",
};

// As with the CDDWin directives, four names share one text, filed under number 67 with width 50,
// and numbers 64 to 66 return no lines. The default window spans columns 40 to 75 and rows 1 to
// 12.
constexpr std::string_view helpPopupWinHeight[] = {
    " PopupWinLeft = nnnn, PopupWinTop = nnnn,         ",
    " PopupWinWidth = nnnn, PopupWinHeight = nnnn      ",
    " Position and size of the popup windows: the      ",
    " command history, directory history and filename  ",
    " completion windows and most others, counted in   ",
    " characters with the border.                      ",
    "                                                  ",
    "                 Default   Range                  ",
    " PopupWinLeft       40     0 to 2048  (column)    ",
    " PopupWinTop         1     0 to 2048  (row)       ",
    " PopupWinWidth      36     0 to 2048              ",
    " PopupWinHeight     12     0 to 2048              ",
    "                                                  ",
    " Positions count from the top left corner; the    ",
    " window is kept on the screen, at least 10 x 5.   ",
    " See also: PopupWinColors, CDDWinLeft             ",
};

// NUL is listed as a device on purpose: it makes LIST print nowhere. The rest of the line is the
// value, so no comment can follow the device name.
constexpr std::string_view helpPrinter[] = {
    " Printer = Device                                ",
    " The device LIST prints to: PRN, LPT1 to LPT3,   ",
    " AUX, COM1 to COM4, NUL (no printing) or any     ",
    " other character device that is installed.       ",
    " Default: LPT1                                   ",
    " The rest of the line is the value.              ",
};

// The shell normally finds the width by itself, and 80 is the printed default. OutputBIOS refers
// back to this directive, because writing through the BIOS may need the width to be given.
constexpr std::string_view helpScreenColumns[] = {
    " ScreenColumns = nnnn                            ",
    " Number of columns of the display.  The shell    ",
    " normally finds it out by itself; set it only    ",
    " for an unusual display, for example together    ",
    " with OutputBIOS = Yes.                          ",
    " Default: 80           Range: 0 to 2048          ",
    " See also: ScreenRows, OutputBIOS                ",
};

// The text separates what the number controls, which is paging and range checks, from what it does
// not, which is scrolling. The printed default is 50 rows.
constexpr std::string_view helpScreenRows[] = {
    " ScreenRows = nnnn                               ",
    " Number of rows of the display.  The shell       ",
    " normally finds it out by itself; set it only    ",
    " for an unusual display.                         ",
    "                                                 ",
    " It is used by LIST and SELECT, by paged output  ",
    " such as TYPE /P and by the range checks of the  ",
    " screen output commands.  It does not change how ",
    " the screen scrolls, which the video BIOS or the ",
    " ANSI driver controls.                           ",
    " Default: 50           Range: 0 to 2048          ",
    " See also: ScreenColumns, SETDOS /R              ",
};

// The value is a distance and starts at 1, since a distance of 0 would put no column between two
// stops. It affects how LIST shows a file, not the file.
constexpr std::string_view helpTabStops[] = {
    " TabStops = nn                                   ",
    " Distance between tab stops when LIST shows a    ",
    " file: 3, for example, puts a tab stop in every  ",
    " third column.                                   ",
    " Default: 8            Range: 1 to 32            ",
};

// The choices and the rule are those of DecimalChar: the two characters have to differ. Both
// default to Auto, which takes each from the country set in DOS.
constexpr std::string_view helpThousandsChar[] = {
    " ThousandsChar = . | , | Auto                    ",
    " The thousands separator used when the shell     ",
    " shows numbers, such as file sizes.              ",
    "                                                 ",
    " Only a period or a comma can be chosen.  Auto   ",
    " takes the separator of the country set in DOS.  ",
    "                                                 ",
    " ThousandsChar and DecimalChar must differ:      ",
    " change them together.                           ",
    " Default: Auto                                   ",
    " See also: DecimalChar, SETDOS /G                ",
};

// The setting changes how names are shown, not the names. The second paragraph limits it further,
// because long filenames appear as stored with either value.
constexpr std::string_view helpUpperCase[] = {
    " UpperCase = Yes | No                            ",
    " Yes makes internal commands such as DIR and     ",
    " COPY show file and directory names in upper     ",
    " case, as DOS does.  No keeps lower case.        ",
    "                                                 ",
    " Names on drives with long filenames are shown   ",
    " as they are stored either way.                  ",
    "                                                 ",
    " Default: No             See also: SETDOS /U     ",
};

// It concerns only the additional search for short names after the long ones. Support for long
// names as such is switched by Win95LFN, which is filed much further down, under number 112.
constexpr std::string_view helpWin95SFNSearch[] = {
    " Win95SFNSearch = Yes | No                       ",
    " Yes makes file searches in Windows 95/98/ME     ",
    " look for short names after the long names; No   ",
    " turns this off.          Default: Yes           ",
};

// The comparison with DIR tells what No means: entries with the hidden or system attribute are
// left out unless they are asked for. Directories with these attributes are covered as well as
// files.
constexpr std::string_view helpCompleteHidden[] = {
    " CompleteHidden = Yes | No                       ",
    " Yes lets filename completion offer hidden and   ",
    " system files and directories too.  No leaves    ",
    " them out, as DIR does without /A.               ",
    " Default: No                                     ",
    " See also: FileCompletion, AppendToDir           ",
};

// The question depends on where the command comes from. COPY typed at the prompt asks before it
// overwrites; the same COPY in a batch file does not, so an unattended run does not stop.
constexpr std::string_view helpCopyPrompt[] = {
    " CopyPrompt = Yes | No                           ",
    " Yes makes COPY and MOVE, typed at the prompt,   ",
    " ask before they overwrite a file that exists.   ",
    " Batch files are not asked, so that they run on  ",
    " unattended.                                     ",
    " Default: No                                     ",
    " See also: NoClobber                             ",
};

// With the history holding A, B and A run once more, Off leaves A, B, A; First leaves A, B; and
// Last leaves B, A. The indented layout keeps the three choices apart over 17 rows.
constexpr std::string_view helpHistDups[] = {
    " HistDups = Off | First | Last                   ",
    " What the command history does with a line that  ",
    " is already in it:                               ",
    "                                                 ",
    "   Off    keeps every copy: the list holds the   ",
    "          line as often as it was run            ",
    "   First  keeps only the older copy and drops    ",
    "          the new one                            ",
    "   Last   keeps only the new copy and drops the  ",
    "          older one, so the line moves to the    ",
    "          end of the list                        ",
    "                                                 ",
    " First or Last saves room in the history; Last   ",
    " keeps the commands used most recently near at   ",
    " hand.                                           ",
    " Default: Off                                    ",
    " See also: History, HistMin, HistMove            ",
};

// The value is the number of the first line, so with 0 the third line of a file is shown as 2 and
// with the default 1 as 3. The printed range stops at 32767, and the note explains why it is
// narrower than what the shell takes.
constexpr std::string_view helpListRowStart[] = {
    " ListRowStart = nnnnn                            ",
    " The number LIST and FFIND give the first line   ",
    " of a file when they show line numbers.  Most    ",
    " users want 1; 0 counts from zero, as some       ",
    " programming tools do.                           ",
    " Default: 1            Range: 0 to 32767         ",
    "                                                 ",
    " The shell itself takes up to 65535; numbers     ",
    " above 32767 have no use here.                   ",
};

// Messages are added after the command that caused them, so the order in the log shows cause and
// effect. Without LogOn or LOG ON there is no log to add them to, and the setting then has no
// effect.
constexpr std::string_view helpLogErrors[] = {
    " LogErrors = Yes | No                            ",
    " Yes writes the shell's error messages into the  ",
    " command log as well, after the command that     ",
    " caused them, so that the log shows what went    ",
    " wrong.  It matters only while the log is on.    ",
    " Default: No                                     ",
    " See also: LogOn, LogName                        ",
};

// Auto makes the driver's presence decide, while Yes and No skip that test. No is the value for
// conflicts, as the text says of a driver or program that gets in the way.
constexpr std::string_view helpMouse[] = {
    " Mouse = Yes | No | Auto                         ",
    " Whether the shell uses a mouse in LIST, SELECT  ",
    " and its popup windows.  Auto uses the mouse     ",
    " when a mouse driver is loaded; Yes asks for it  ",
    " always; No never uses it, which helps when the  ",
    " driver or another program gets in the way.      ",
    " Default: Auto                                   ",
};

// The order inside PATHEXT counts. With the value shown, a directory holding both a .COM and a
// .BAT of the same name would give the .COM, because that extension is listed first.
constexpr std::string_view helpPathExt[] = {
    " PathExt = Yes | No                              ",
    " Yes makes the shell search the PATH for a       ",
    " command with the extensions listed in the       ",
    " PATHEXT variable, in their order, for example   ",
    "   SET PATHEXT=.COM;.EXE;.BTM;.BAT               ",
    " Default: No                                     ",
};

// Two lines contain escaped quotes around the slash, and each looks two columns longer in the
// source than it is stored. The second paragraph covers the clash: the slash also starts options,
// so a blank has to separate them from the command.
constexpr std::string_view helpUnixPaths[] = {
    " UnixPaths = Yes | No                            ",
    " Yes lets command names use \"/\" between          ",
    " directories, as in  /tools/bin/zip  , the way   ",
    " Unix systems write paths.                       ",
    " Default: No                                     ",
    "                                                 ",
    " \"/\" also starts an option of many commands;     ",
    " with Yes, write options with a blank before     ",
    " them.                                           ",
};

// One attribute bit has two uses. As a fourth background bit it allows 16 backgrounds and no
// blinking; as a blink bit it leaves three bits, hence 8 backgrounds. Not setting the directive
// differs from No, since the video board is then left as it is.
constexpr std::string_view helpBrightBG[] = {
    " BrightBG = Yes | No                             ",
    " How the display uses the highest bit of a       ",
    " character's colour attribute.                   ",
    "                                                 ",
    " Yes turns on bright background colours: all 16  ",
    " colours can be backgrounds, and nothing         ",
    " blinks.  No turns on blinking characters        ",
    " instead, with 8 background colours.             ",
    "                                                 ",
    " Without the directive the shell leaves the      ",
    " video board as it is (most boards blink).       ",
    "                                                 ",
    " Default: No                                     ",
    " See also: SETDOS /B, the Color directives       ",
};

// "Not set" is a state of its own and not a colour: the window then reverses the screen colours.
// Position and size of the same window are described under the CDDWin directives.
constexpr std::string_view helpCDDWinColors[] = {
    " CDDWinColors = Colour                           ",
    " Colours of the popup window of extended         ",
    " directory searches.  Without it the window      ",
    " uses the screen colours reversed.               ",
    " Default: not set     See also: CDDWinLeft       ",
};

// The second line fills all 49 columns without a trailing blank, so a longer wording there has to
// move to the next row. The variable COLORDIR wins over the directive when both are set.
constexpr std::string_view helpColorDir[] = {
    " ColorDir = ext ext ...:colour; ext ...:colour   ",
    " Colours of file names in DIR and SELECT listings",
    " by extension or by attribute (DIRS, RDONLY,     ",
    " HIDDEN, SYSTEM, ARCHIVE), e.g. exe com:bri red  ",
    " Default: not set.  F6 edits it; the COLORDIR    ",
    " variable has the same form and wins if set.     ",
};

// The colours cover typed text only, and the text makes an ANSI driver a condition for them to
// work properly. The ANSI directive tells the shell whether such a driver is loaded.
constexpr std::string_view helpInputColors[] = {
    " InputColors = Colour                            ",
    " Colours of the text typed at the command line,  ",
    " which helps to tell input from output.  It      ",
    " works properly only with an ANSI driver         ",
    " loaded.                                         ",
    " Default: not set        See also: StdColors     ",
};

// Only the highlight bar is set here. The rest of a popup window takes its colours from
// PopupWinColors, or from CDDWinColors for directory searches.
constexpr std::string_view helpListboxBarColors[] = {
    " ListboxBarColors = Colour                       ",
    " Colours of the highlight bar in popup list      ",
    " boxes, such as the history windows.             ",
    " Default: not set                                ",
};

// An unset value falls back to the default colours, which StdColors can supply. ListStatBarColors
// in turn falls back to the LIST colours, so a change here can show in the status bar as well.
constexpr std::string_view helpListColors[] = {
    " ListColors = Colour                             ",
    " Colours of the LIST display.  Without it LIST   ",
    " uses the default colours set by CLS, COLOR or   ",
    " StdColors.           Default: not set           ",
    " See also: ListStatBarColors, StdColors          ",
};

// The fallback is worked out from the LIST colours and not from the screen colours: the bar shows
// them reversed. SelectStatBarColors follows the same pattern for SELECT.
constexpr std::string_view helpListStatBarColors[] = {
    " ListStatBarColors = Colour                      ",
    " Colours of the status bar of LIST.  Without it  ",
    " the bar shows the LIST colours reversed.        ",
    " Default: not set                                ",
    " See also: ListColors                            ",
};

// The text says "most other" popup windows because extended directory searches have their own
// CDDWinColors. Unset, both reverse the screen colours.
constexpr std::string_view helpPopupWinColors[] = {
    " PopupWinColors = Colour                         ",
    " Colours of the command history, directory       ",
    " history, filename completion and most other     ",
    " popup windows.  Without it they use the screen  ",
    " colours reversed.   Default: not set            ",
};

// It is the counterpart of ListColors with the same fallback to CLS, COLOR or StdColors. Keep the
// two texts parallel when the fallback is reworded.
constexpr std::string_view helpSelectColors[] = {
    " SelectColors = Colour                           ",
    " Colours of the SELECT display.  Without it      ",
    " SELECT uses the default colours set by CLS,     ",
    " COLOR or StdColors.  Default: not set           ",
    " See also: SelectStatBarColors, StdColors        ",
};

// An unset bar reverses the SELECT colours, so setting SelectColors alone already changes the bar.
// The text has one row more than ListStatBarColors, a blank one before the default.
constexpr std::string_view helpSelectStatBarColors[] = {
    " SelectStatBarColors = Colour                    ",
    " Colours of the status bar of SELECT.  Without   ",
    " it the bar shows the SELECT colours reversed.   ",
    "                                                 ",
    " Default: not set                                ",
    " See also: SelectColors                          ",
};

// The colours take hold at the first CLS, LIST or SELECT and not at once, so start-up messages
// keep theirs. This text also explains the form of a colour value, which the other colour texts
// only call "Colour".
constexpr std::string_view helpStdColors[] = {
    " StdColors = Colour                              ",
    " The standard screen colours: CLS without        ",
    " colours uses them, and so do LIST and SELECT    ",
    " when ListColors and SelectColors are not set.   ",
    " The effect is that of a COLOR command in        ",
    " AUTOEXEC.BAT or 4START, from the first CLS,     ",
    " LIST or SELECT on; messages shown while the     ",
    " shell starts keep their colours.                ",
    "                                                 ",
    " A colour is written  fg [ON bg]  with numbers   ",
    " 0 to 15 or names such as bright white on blue.  ",
    " Without an ANSI driver colours may be lost      ",
    " after a program runs.                           ",
    " Default: not set                                ",
};

// This heading has no equals sign: the directive is written as a bare line, and On or Off only
// decides whether that line is present. Its place matters, since mappings that stand before it
// would be removed too.
constexpr std::string_view helpClearKeyMap[] = {
    " ClearKeyMap                                     ",
    " Removes every key mapping in effect, the        ",
    " built-in default keys included.  On writes the  ",
    " line, Off (the default) leaves it out.          ",
    "                                                 ",
    " Put it before the key directives of a section.  ",
    " In [Secondary] it drops the mappings inherited  ",
    " from the primary shell.  It frees default keys  ",
    " such as Tab, Shift-Tab, Ctrl-Tab or Ctrl-Bksp   ",
    " for keystroke aliases; map again the keys that  ",
    " should stay, e.g. NextFile = Tab.               ",
    "                                                 ",
    " Default: Off (not written)    F5 maps keys.     ",
};

// Yes answers Fail without asking, so a drive that is merely not ready cannot be put right and
// tried again. That is why the text limits it to unattended systems.
constexpr std::string_view helpCritFail[] = {
    " CritFail = Yes | No                             ",
    " Yes answers every DOS critical error (such as a ",
    " drive that is not ready) with Fail at once,     ",
    " without asking; it does what /F on the SHELL=   ",
    " line does.                                      ",
    "                                                 ",
    " Meant for unattended systems such as bulletin   ",
    " boards: nobody gets the chance to fix the cause ",
    " of the error, so leave it off otherwise.        ",
    " Default: No                                     ",
};

// The options add up: 1 shows the command tail, 2 marks the error messages, and 1 + 2 = 3 gives
// both. The text mentions 3 separately because the screen offers only 0 to 2.
constexpr std::string_view helpDebug[] = {
    " Debug = 0 | 1 | 2                               ",
    " Debugging aids for tracking down unusual        ",
    " problems.  The value is the sum of the options  ",
    " wanted:                                         ",
    "                                                 ",
    "   0  no debugging aids                          ",
    "   1  at start-up, show the whole command tail   ",
    "      passed to the shell and wait for a key     ",
    "   2  put the product name in front of every     ",
    "      error message, to show where a message     ",
    "      comes from                                 ",
    "                                                 ",
    " The shell adds the values for both options      ",
    " (3); this screen offers 0 to 2.                 ",
    " Default: 0                                      ",
    "                                                 ",
    " The batch file debugger is a separate tool and  ",
    " does not depend on this setting.                ",
};

// The text weighs a rare benefit against a regular cost: the resets slow down DIR, COPY, MOVE, REN
// and the start of secondary shells. SDFlush deals with delayed writes in another way, by asking
// the cache.
constexpr std::string_view helpDiskReset[] = {
    " DiskReset = Yes | No                            ",
    " Yes resets the disk drives after COPY, DEL,     ",
    " DESCRIBE, MOVE and REN, before DIR, and when    ",
    " the shell starts.                               ",
    "                                                 ",
    " It helps with rare problems: floppy drives or   ",
    " caches that miss a disk change, and network     ",
    " software that does not write its data to the    ",
    " disk in time.                                   ",
    "                                                 ",
    " The resets slow down DIR, COPY, MOVE and REN    ",
    " and the start of secondary shells, so No is     ",
    " the right choice almost always.                 ",
    "                                                 ",
    " Default: No                                     ",
    " See also: SDFlush                               ",
};

// The clean-up covers the case where the window is closed from the DESQview menu. It frees the
// shell number and the swap file, both of which the text on Swapping ties together in the name
// 4DOSSWAP.nnn.
constexpr std::string_view helpDVCleanup[] = {
    " DVCleanup = Yes | No                            ",
    " Yes frees the shell's resources (its shell      ",
    " number and any swap file) when its window is    ",
    " closed from the DESQview menu.                  ",
    " Default: No                                     ",
};

// Two conditions must hold: the value Yes and a primary shell loaded from the SHELL= line. With No
// the call still returns to the program, which gets no error from it, and about 100 resident bytes
// are saved.
constexpr std::string_view helpFullINT2E[] = {
    " FullINT2E = Yes | No                            ",
    " Full support of interrupt 2E, the back door     ",
    " through which some programs hand a command to   ",
    " COMMAND.COM for execution.                      ",
    "                                                 ",
    " It works only in a primary shell loaded by the  ",
    " SHELL= line of CONFIG.SYS.  With No a call of   ",
    " interrupt 2E returns at once and does nothing,  ",
    " and the resident part of the primary shell is   ",
    " about 100 bytes smaller.                        ",
    "                                                 ",
    " Programs that run commands through INT 2E       ",
    " need Yes.                                       ",
    " Default: No                                     ",
};

// One switch covers settings, aliases and histories together. For a list that is already global,
// sharing is decided by the LocalAliases and LocalHistory directives instead.
constexpr std::string_view helpInherit[] = {
    " Inherit = Yes | No                              ",
    " Yes passes the INI settings, aliases and the    ",
    " histories on to secondary shells; No does not.  ",
    " Default: Yes    See also: LocalAliases          ",
};

// The two quoted error texts need four escaped quotes over two source lines, so both lines look
// wider than they are stored. The printed default Yes is qualified just above it: the shell
// decides by itself according to DOS version and shell type.
constexpr std::string_view helpMessageServer[] = {
    " MessageServer = Yes | No                        ",
    " The message server supplies the error texts of  ",
    " DOS external commands such as FORMAT and        ",
    " DISKCOPY, as COMMAND.COM of DOS 4 and later     ",
    " does.                                           ",
    "                                                 ",
    " It costs about 200 bytes of the resident part.  ",
    " No saves them, but some external commands then  ",
    " report only terse errors such as \"Parse error   ",
    " 3\" or \"Extended error 7\".                       ",
    "                                                 ",
    " The shell turns it on by itself in a primary    ",
    " shell loaded from CONFIG.SYS under DOS 4 or     ",
    " later, and off elsewhere.                       ",
    " Default: Yes                                    ",
};

// The 112 bytes are spent in low memory, which is the only cost given. The gain applies to NetWare
// systems alone, so No remains the default.
constexpr std::string_view helpNetwareNames[] = {
    " NetwareNames = Yes | No                         ",
    " Yes puts into the resident part of the shell    ",
    " the strings that Novell NetWare looks for when  ",
    " it loads.  NetWare systems need it to keep the  ",
    " environment from damage during LOGIN.           ",
    "                                                 ",
    " It costs 112 bytes of low memory.               ",
    " Default: No                                     ",
};

// A file named here replaces the [Secondary] section for later shells; the two are not merged. A
// full path is asked for because a later shell may start in another directory.
constexpr std::string_view helpNextINIFile[] = {
    " NextINIFile = File                              ",
    " INI file for every later (secondary) shell.     ",
    " Give the full path and name.  The later shells  ",
    " read that file and ignore the [Secondary]       ",
    " section of this one.                            ",
    " Useful on diskless or floppy workstations, to   ",
    " move the file of the secondary shells to a      ",
    " network drive.  The rest of the line is the     ",
    " value.                  Default: none           ",
};

// The price of Yes is speed in the commands listed, so it is meant for displays where direct
// writes to video memory do not work. ScreenColumns may be needed with it, and that text refers
// back here.
constexpr std::string_view helpOutputBIOS[] = {
    " OutputBIOS = Yes | No                           ",
    " Yes makes the shell write to the screen through ",
    " the BIOS instead of writing directly to video   ",
    " memory, for coloured directory listings, LIST,  ",
    " SELECT, DRAWBOX, DRAWHLINE, DRAWVLINE, SCRPUT   ",
    " and VSCRPUT.                                    ",
    "                                                 ",
    " It is needed only by unusual display adapters,  ",
    " for example on Japanese DOS/V systems, and can  ",
    " slow those commands down a lot.  ScreenColumns  ",
    " may have to be set with it.                     ",
    " Default: No                                     ",
};

// The wording is careful to promise a request and not a result: the cache is told to write, yet it
// may hold data back. Keep that limit when shortening the 17 lines.
constexpr std::string_view helpSDFlush[] = {
    " SDFlush = Yes | No                              ",
    " Yes asks SMARTDRV, and caches that behave like  ",
    " it, to write their write-behind buffers to the  ",
    " disk before the shell shows its prompt.         ",
    "                                                 ",
    " That makes sure the cache is told to save all   ",
    " changed data before you can type the next       ",
    " command, at some cost in speed.                 ",
    "                                                 ",
    " It only asks: later versions of SMARTDRV, or    ",
    " its start-up options, may still keep data       ",
    " back, so the data is not guaranteed to be on    ",
    " the disk.                                       ",
    "                                                 ",
    " Default: No                                     ",
    "                                                 ",
    " See also: DiskReset                             ",
};

// The default 8192 is also the lower bound, so the stack can only be raised, at most to twice that
// size, 16384. Raising it by 4096 makes the transient part and the swap area 4096 bytes larger as
// well. The quoted error message runs over two literals, each with one escaped quote.
constexpr std::string_view helpStackSize[] = {
    " StackSize = nnnnn                               ",
    " Size in bytes of the shell's internal stack.    ",
    " Default: 8192         Range: 8192 to 16384      ",
    "                                                 ",
    " Long command lines that combine prefix commands ",
    " such as DO, EXCEPT, FOR, GLOBAL, IF, IFF and    ",
    " SELECT, above all inside nested batch files or  ",
    " GOSUBs, can end in a \"4DOS internal stack       ",
    " overflow\" error.  A larger stack cures it.      ",
    "                                                 ",
    " The default is enough for nearly everyone;      ",
    " raise it only after that error.                 ",
    "                                                 ",
    " A larger stack makes the transient part of the  ",
    " shell and its swap area larger by the same      ",
    " amount.  Together with large alias and history  ",
    " lists it can leave too little memory for the    ",
    " shell to load.                                  ",
    "                                                 ",
    " See also: Alias, History, Swapping              ",
};

// Yes has a side effect that its name does not suggest: the smaller swap size of secondary shells
// is turned off. That is the subject of Reduce, so the two settings touch each other.
constexpr std::string_view helpSwapReopen[] = {
    " SwapReopen = Yes | No                           ",
    " Yes lets the shell open its swap file again     ",
    " when another program has closed it.             ",
    "                                                 ",
    " Needed when the shell swaps to a Novell         ",
    " NetWare drive or when programs close its swap   ",
    " file; otherwise useful only to find faults.     ",
    " It also turns off the smaller swap size of      ",
    " secondary shells.                               ",
    " Default: No            See also: Swapping       ",
};

// The generated name replaces the shell number as the thing that keeps files apart. The numbers
// can clash when COMMAND.COM is the primary shell, and there the unique name is needed.
constexpr std::string_view helpUniqueSwapName[] = {
    " UniqueSwapName = Yes | No                       ",
    " Yes gives the disk swap file a unique name      ",
    " made up by the shell, with the extension .4SW   ",
    " (e.g. A1CD6B11.4SW), instead of 4DOSSWAP.nnn.   ",
    "                                                 ",
    " It prevents clashes between the swap files of   ",
    " different shells and is needed only for disk    ",
    " swapping from a COMMAND.COM primary shell or    ",
    " in OS/2 DOS sessions.  It works with DOS 3 and  ",
    " later and applies to disk swapping only.        ",
    "                                                 ",
    " Default: No                                     ",
    " See also: Swapping, SwapReopen                  ",
};

// The meaning depends on the system: under Windows 95/98/ME the useful step is No, to find faults,
// and elsewhere Yes makes the shell try a driver. It is wider than Win95SFNSearch, which covers
// only the search for short names.
constexpr std::string_view helpWin95LFN[] = {
    " Win95LFN = Yes | No                             ",
    " Long filename support under Windows 95/98/ME.   ",
    " No turns it off there, mainly to find faults.   ",
    " Elsewhere Yes makes the shell try long names    ",
    " through a driver that offers them; test well    ",
    " before relying on that.                         ",
    "                                                 ",
    " Default: Yes                                    ",
};

// The effect is limited to DOS sessions of OS/2 2.0 or later and to external programs. No keeps
// whatever title the session already has.
constexpr std::string_view helpChangeTitle[] = {
    " ChangeTitle = Yes | No                          ",
    " Yes lets the shell show the name of an external ",
    " program it starts in the session title, when it ",
    " runs in a DOS session of OS/2 2.0 or later.  No ",
    " leaves the title as it is.                      ",
    " Default: Yes                                    ",
};

// The word "try" matters, because the text does not promise that the attributes arrive. Outside an
// OS/2 DOS session either value gives the same result.
constexpr std::string_view helpCopyEA[] = {
    " CopyEA = Yes | No                               ",
    " Yes makes COPY and MOVE try to take a file's    ",
    " extended attributes along with its data, when   ",
    " the shell runs in a DOS session of OS/2.  No    ",
    " copies the data alone.  Elsewhere files have no ",
    " extended attributes and it has no effect.       ",
    " Default: Yes                                    ",
};

// The default is Yes although the setting matters only under DR-DOS and Novell DOS, which does no
// harm because other DOS versions ignore it.
constexpr std::string_view helpDRSets[] = {
    " DRSets = Yes | No                               ",
    " Under DR-DOS and Novell DOS, Yes gives SET and  ",
    " the environment the behaviour of that system's  ",
    " own command processor, so that batch files      ",
    " written for it work unchanged.  Other DOS       ",
    " versions ignore it.                             ",
    " Default: Yes                                    ",
};

// It helps to notice a damaged swap file sooner and does not repair one. With swapping to EMS or
// XMS it has no effect, since the checks matter only for a disk.
constexpr std::string_view helpFineSwap[] = {
    " FineSwap = Yes | No                             ",
    " Yes makes the shell use fine-grained checksums  ",
    " on its image while it swaps to disk, so that a  ",
    " damaged swap file is noticed sooner, at some    ",
    " cost in speed.  It matters only when the shell  ",
    " swaps to a disk.                                ",
    " Default: No          See also: Swapping         ",
};

// No number means "no limit", because the range starts at 256 and 0 is refused. An empty field is
// the way back to the default, and it works because an empty value writes no line. NumberField
// keeps the old text on an empty entry, so emptying is done with Del or Esc on the main screen.
constexpr std::string_view helpMaxLoadAddress[] = {
    " MaxLoadAddress = nnn                            ",
    " Upper limit, in kilobytes, for the address at   ",
    " which the shell loads itself in conventional    ",
    " memory.  Use it when a program or driver needs  ",
    " the memory at the top left free.                ",
    " Range: 256 to 768                               ",
    "                                                 ",
    " Unset (the default) means no limit, and no      ",
    " value spells that: 0 is refused.  Leave the     ",
    " field empty for no limit; Del or Esc on the     ",
    " main screen empties it, and an empty value      ",
    " writes no line.                                 ",
};

// Only the part that differs from the primary shell is swapped, so the saving grows with what the
// shells have in common. No gives up the saving for programs that need a full image.
constexpr std::string_view helpReduce[] = {
    " Reduce = Yes | No                               ",
    " Yes makes secondary shells keep a reduced swap  ",
    " image: only the part that differs from the      ",
    " primary shell is swapped, which saves swap      ",
    " space and time.  No gives each shell a full     ",
    " image, for programs that do not get along with  ",
    " the reduced one.                                ",
    " Default: Yes          See also: Swapping        ",
};

// The default Yes is also the advice wherever Windows is used. This is the last text; its number
// 119 is the upper bound that the check on the table rows accepts.
constexpr std::string_view helpReserveTPA[] = {
    " ReserveTPA = Yes | No                           ",
    " Yes makes the shell reserve part of the         ",
    " transient program area (the conventional        ",
    " memory programs run in), which avoids unwanted  ",
    " interactions between the shell and Windows.     ",
    " Leave it at Yes where Windows is used.          ",
    " Default: Yes          See also: Swapping        ",
};

// One entry of the source table. The fields are filled by position, so the order number, width,
// lines must match the braces in the rows. The number is used up when the lookup table is built;
// width and lines go on into the HelpText.
struct DirectiveHelpRow {
  // Becomes the index into helpByNumber, so it has to be the number the main screen passes in as
  // groupBase + cursorRow.
  DirectiveNumber number;
  // Columns of one stored line, counted after escapes are resolved: "\\" and "\"" count as one
  // each. It is typed by hand and passed to IsWellFormed with the lines, so an edit that changes
  // the padding may need a new width.
  int width;
  // A view over one of the arrays above, not a copy. The length comes from the array type, so
  // adding a literal needs no change in the row, only in the total of 972 checked below.
  std::span<const std::string_view> lines;
};

// Links numbers to texts by hand; a text without a row here can never be shown. Rows stay in
// ascending order. Eleven numbers are left out: 30, 38 to 40, 60, 64 to 66, 83, 84 and 96. Widths
// run from 48 to 50, and a line of 50 written at column 5 ends at column 54, the last column
// RunDirectiveHelp blanks first. A wider text would leave that area.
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
  { 25, 49,    helpFunction },
  { 26, 49,    helpHistLogOn },
  { 27, 49,    helpLocalFunctions },
  { 28, 49,    helpLogOn },
  { 29, 49,    helpUMBFunction },
  { 31, 49,    helpAmPm },
  { 32, 49,    helpANSI },
  { 33, 49,    helpAppendToDir },
  { 34, 49,    helpBatchEcho },
  { 35, 49,    helpBeepFreq },
  { 36, 49,    helpBeepLength },
  { 37, 49,    helpCommandSep },
  { 41, 50,    helpCDDWinHeight },
  { 42, 49,    helpCursorIns },
  { 43, 49,    helpCursorOver },
  { 44, 49,    helpDecimalChar },
  { 45, 49,    helpDescriptionMax },
  { 46, 49,    helpDescriptionName },
  { 47, 49,    helpDescriptions },
  { 48, 49,    helpEditMode },
  { 49, 49,    helpEscapeChar },
  { 50, 49,    helpEvalMax },
  { 51, 49,    helpEvalMin },
  { 52, 49,    helpFileCompletion },
  { 53, 49,    helpFuzzyCd },
  { 54, 49,    helpHistCopy },
  { 55, 49,    helpHistLogName },
  { 56, 49,    helpHistMin },
  { 57, 49,    helpHistMove },
  { 58, 49,    helpHistWrap },
  { 59, 49,    helpLineInput },
  { 61, 49,    helpLogName },
  { 62, 49,    helpNoClobber },
  { 63, 49,    helpParameterChar },
  { 67, 50,    helpPopupWinHeight },
  { 68, 49,    helpPrinter },
  { 69, 49,    helpScreenColumns },
  { 70, 49,    helpScreenRows },
  { 71, 49,    helpTabStops },
  { 72, 49,    helpThousandsChar },
  { 73, 49,    helpUpperCase },
  { 74, 49,    helpWin95SFNSearch },
  { 75, 49,    helpCompleteHidden },
  { 76, 49,    helpCopyPrompt },
  { 77, 49,    helpHistDups },
  { 78, 49,    helpListRowStart },
  { 79, 49,    helpLogErrors },
  { 80, 49,    helpMouse },
  { 81, 49,    helpPathExt },
  { 82, 49,    helpUnixPaths },
  { 85, 49,    helpBrightBG },
  { 86, 49,    helpCDDWinColors },
  { 87, 49,    helpColorDir },
  { 88, 49,    helpInputColors },
  { 89, 49,    helpListboxBarColors },
  { 90, 49,    helpListColors },
  { 91, 49,    helpListStatBarColors },
  { 92, 49,    helpPopupWinColors },
  { 93, 49,    helpSelectColors },
  { 94, 49,    helpSelectStatBarColors },
  { 95, 49,    helpStdColors },
  { 97, 49,    helpClearKeyMap },
  { 98, 49,    helpCritFail },
  { 99, 49,    helpDebug },
  {100, 49,    helpDiskReset },
  {101, 49,    helpDVCleanup },
  {102, 49,    helpFullINT2E },
  {103, 49,    helpInherit },
  {104, 49,    helpMessageServer },
  {105, 49,    helpNetwareNames },
  {106, 49,    helpNextINIFile },
  {107, 49,    helpOutputBIOS },
  {108, 49,    helpSDFlush },
  {109, 49,    helpStackSize },
  {110, 49,    helpSwapReopen },
  {111, 49,    helpUniqueSwapName },
  {112, 49,    helpWin95LFN },
  {113, 49,    helpChangeTitle },
  {114, 49,    helpCopyEA },
  {115, 49,    helpDRSets },
  {116, 49,    helpFineSwap },
  {117, 49,    helpMaxLoadAddress },
  {118, 49,    helpReduce },
  {119, 49,    helpReserveTPA },
};
// clang-format on

static_assert(std::ranges::is_sorted(directiveHelpRows, {}, &DirectiveHelpRow::number));
// Runs over the rows during compilation, so a bad row stops the build and cannot show up on the
// screen. Sorting alone would not catch a number such as 0 or 120 at either end of the table.
static_assert(std::ranges::all_of(directiveHelpRows, [](const DirectiveHelpRow& r) {
  // The bounds are checked before the text. A new directive numbered 120 fails here until the
  // upper bound is raised, and it also needs GeneralSlots to be above 120.
  return r.number >= 1 && r.number <= 119 && IsWellFormed(r.width, r.lines);
}));
// 119 possible numbers less the 11 without help give 108 rows. The count catches a row that was
// deleted by mistake, which sorting and bounds would let pass; adding a help text means raising it
// by one.
static_assert(std::size(directiveHelpRows) == 108);

// The lambda is called on the spot and, because the result is constexpr, the table is complete
// before the program runs. Turning the sorted rows into an array indexed by number makes the
// lookup a single access, with no search and no start-up order to care about.
constexpr std::array<HelpText, GeneralSlots> helpByNumber = [] {
  // The empty braces are needed: they give each slot an empty text, so numbers without a row, such
  // as 30, and slot 0 stay without lines. A constant table could not be built from slots left
  // unset.
  std::array<HelpText, GeneralSlots> table{};
  // The order of the rows has no influence on the result unless two share a number. In that case
  // the later one would replace the earlier, and the sort check accepts equal neighbours.
  for (const DirectiveHelpRow& r : directiveHelpRows) {
    // The row {8, 48, helpHelpOptions}, for example, fills slot 8 with width 48 and three lines.
    // GeneralSlots must be greater than 119, because an index past the end is an error during
    // constant evaluation and stops the build.
    table[r.number] = {r.width, r.lines};
  }
  // Only views are returned inside the table. They point to the constant arrays of this file,
  // which exist for the whole run.
  return table;
}();

// Adds up the lines that can really be reached through the table, not those in the source rows. A
// text lost because two rows had the same number would lower the sum, even though the row count
// still came out as 108.
static_assert([] {
  size_t lines = 0;
  // Slots without help take part too and add 0, so the gaps need no special case.
  for (const HelpText& text : helpByNumber) {
    // Slot 3 adds 24 lines and slot 8 adds 3. Blank spacer literals count like any others, because
    // each takes up a row on the screen.
    lines += text.lines.size();
  }
  // The total has to be changed by hand whenever a line is added or removed. Splitting one line of
  // a text into two, for example, makes it 973. Rewording within a line leaves it alone.
  return lines == 972;
}());

}  // namespace

// ShowDirectiveHelp loops over the returned lines, so an empty result simply writes nothing and
// the caller needs no test. The texts are constants with static lifetime, and the caller may keep
// the views for as long as it likes.
HelpText DirectiveHelpText(DirectiveNumber number) {
  // Both ends are tested before the array is touched, since operator[] does no checking of its
  // own. The number comes from the cursor position on the main screen, and GeneralSlots itself is
  // already one past the last valid index.
  if (number < 0 || number >= GeneralSlots) {
    // An out-of-range number gives the same empty text as an unused slot, so callers cannot tell
    // the two apart and treat both as "no help".
    return {};
  }
  // A number in range but without a row, such as 60, reaches this line and gets the empty slot
  // from the table. Number 6 gets the four lines on Environment, which then appear on rows 5 to 8.
  return helpByNumber[number];
}

}  // namespace zel
