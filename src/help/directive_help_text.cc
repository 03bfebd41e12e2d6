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

constexpr std::string_view helpANSI[] = {
    " ANSI = Yes | No | Auto                          ",
    " Tells the shell whether an ANSI driver is       ",
    " loaded, so that CLS and COLOR can use it.  Auto ",
    " lets the shell find out by itself; set Yes or   ",
    " No when an unusual driver or load order fools   ",
    " the test.                                       ",
    " Default: Auto           See also: SETDOS /A     ",
};

constexpr std::string_view helpAppendToDir[] = {
    " AppendToDir = Yes | No                          ",
    " Yes adds a \"\\\" to the names of directories      ",
    " found by filename completion.                   ",
    " Default: No                                     ",
};

constexpr std::string_view helpBatchEcho[] = {
    " BatchEcho = Yes | No                            ",
    " Echo state that batch files start with.  Yes    ",
    " shows each batch file command unless the file   ",
    " says ECHO OFF; No hides the commands unless it  ",
    " says ECHO ON.                                   ",
    " Default: Yes            See also: SETDOS /V     ",
};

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

constexpr std::string_view helpBeepLength[] = {
    " BeepLength = nn                                 ",
    " Length of the default and the error beep in     ",
    " clock ticks (about 1/18 second each).           ",
    " Default: 2            Range: 0 to 99            ",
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

constexpr std::string_view helpCDWinHieght[] = {
    " CDWinLeft = nnn, CDWinTop = nnn,                 ",
    " CDWinWidth = nnn, CDWinHieght = nnn              ",
    " Position and size of the popup window that       ",
    " shows the matches of an extended directory       ",
    " search, in characters, with its border.          ",
    "                                                  ",
    "              Default   Range                     ",
    " CDWinLeft       3      0 to 150   (column)       ",
    " CDWinTop        3      0 to 100   (row)          ",
    " CDWinWidth     72     10 to 150                  ",
    " CDWinHieght    16      5 to 100                  ",
    "                                                  ",
    " Positions count from the top left corner; the    ",
    " window is kept on the screen, at least 10 x 5.   ",
    " See also: CDWinColors, FuzzyCd, PopupWinLeft     ",
};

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

constexpr std::string_view helpCursorOver[] = {
    " CursorOver = nnn                                ",
    " Height of the cursor in overstrike mode, as a   ",
    " percentage of the character cell, while a line  ",
    " is edited.  -1 leaves the cursor alone.         ",
    " Default: 15           Range: 0% to 100%         ",
    "                                                 ",
    " See also: CursorIns, EditMode, SETDOS /S        ",
};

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

constexpr std::string_view helpDescriptionMax[] = {
    " DescriptionMax = nnn                            ",
    " Longest file description, in characters, that   ",
    " DESCRIBE accepts.                               ",
    " Default: 40           Range: 20 to 511          ",
    "                                                 ",
    " Descriptions are kept in the file named by      ",
    " DescriptionName and are shown by DIR and        ",
    " SELECT.                                         ",
    "                                                 ",
    " See also: Descriptions, DescriptionName         ",
};

constexpr std::string_view helpDescriptionName[] = {
    " DescriptionName = File                          ",
    " Name of the hidden file in each directory that  ",
    " holds the file descriptions.                    ",
    " Default: descript.ion                           ",
    " A different name makes the descriptions hard to ",
    " move to other systems.  The rest of the line is ",
    " the value.           See also: Descriptions     ",
};

constexpr std::string_view helpDescriptions[] = {
    " Descriptions = Yes | No                         ",
    " Yes makes COPY, DEL, MOVE and REN carry file    ",
    " descriptions along with the files they handle.  ",
    " No leaves the description files untouched.      ",
    " Default: Yes                                    ",
    " See also: DescriptionName, SETDOS /D            ",
};

constexpr std::string_view helpEditMode[] = {
    " EditMode = Insert | OverStrike                  ",
    " Mode in which the line editor starts.           ",
    " Default: OverStrike   (Ins toggles the mode)    ",
    " See also: CursorIns, CursorOver, SETDOS /M      ",
};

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

constexpr std::string_view helpEvalMax[] = {
    " EvalMax = n                                     ",
    " Most digits after the decimal point in the      ",
    " results of @EVAL.  @EVAL[expression=n.n] can    ",
    " override it.                                    ",
    " Default: 8            Range: 0 to 8             ",
    " See also: EvalMin, DecimalChar, SETDOS /F       ",
};

constexpr std::string_view helpEvalMin[] = {
    " EvalMin = n                                     ",
    " Least digits after the decimal point in the     ",
    " results of @EVAL; short results are filled up   ",
    " with zeros.  It is ignored when it is larger    ",
    " than EvalMax.                                   ",
    " Default: 0            Range: 0 to 8             ",
    " See also: EvalMax, SETDOS /F                    ",
};

constexpr std::string_view helpFileCompletion[] = {
    " FileCompletion = cmd: ext ...; cmd: ext ...     ",
    " Which files filename completion offers for each ",
    " command, as in  cd: dirs; edit: txt bat         ",
    " Default: none.  The FILECOMPLETION variable     ",
    " takes the same form.  Edit it in the INI file.  ",
};

constexpr std::string_view helpFuzzyCd[] = {
    " FuzzyCd = 0 | 1 | 2 | 3                         ",
    " Mode of extended directory searches, which find ",
    " a directory by name in the JPSTREE.IDX list     ",
    " when CD, CDD or an automatic directory change   ",
    " cannot find it.  0 turns them off.              ",
    " Default: 0       See also: TreePath, CDWinLeft  ",
};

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

constexpr std::string_view helpHistLogName[] = {
    " HistLogName = File                              ",
    " Name, and optionally path, of the history log.  ",
    " Without a path it goes to the root of the boot  ",
    " drive.  It does not start logging: LOG /H ON    ",
    " does that.                                      ",
    " Default: 4DOSHLOG            See also: LogName  ",
};

constexpr std::string_view helpHistMin[] = {
    " HistMin = nnn                                   ",
    " Shortest command line that is kept in the       ",
    " command history; shorter lines are not saved.   ",
    " 0 keeps everything.  A line typed with a        ",
    " leading @ is never saved.                       ",
    " Default: 0            Range: 0 to 256           ",
};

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
  { 31, 49,    helpAmPm },
  { 32, 49,    helpANSI },
  { 33, 49,    helpAppendToDir },
  { 34, 49,    helpBatchEcho },
  { 35, 49,    helpBeepFreq },
  { 36, 49,    helpBeepLength },
  { 37, 49,    helpCommandSep },
  { 41, 50,    helpCDWinHieght },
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
