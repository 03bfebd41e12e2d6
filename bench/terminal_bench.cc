// What the terminal costs: bytes of the first full frame, CPU time from start to the first
// frame, peak memory, and the bytes of every step of a walk over all screens against their
// floor (byte_floor.h).
// Usage: terminal_bench [program [args...]]   (default: zel on an empty INI file, and the
//        console test card, then the walk)
//        terminal_bench --walk [program]       (the walk only, of zel or another build of it)
// The programs run in a pseudo-terminal of 80 x 50. CPU time is the process's time on the CPU
// (/proc/<pid>/schedstat) once its first frame is out, loader and C++ runtime start-up
// included; peak RSS is VmHWM. The walk runs zel on a 61-line INI file in a pseudo-terminal
// whose output goes through libvterm (tests/e2e); each key is one step, and its bytes are
// everything zel wrote until it waited for the next key (for the first frame: from its first
// SGR on, after the terminal set-up).
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/byte_floor.h"
#include "console/sgr.h"
#include "e2e/pty_session.h"

namespace {

using namespace zel;
using namespace std::chrono_literals;

struct Run {
  size_t firstFrameBytes = 0;
  double cpuMs = 0;
  long peakRssKb = 0;
};

long ReadStatusField(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(field + ":", 0) == 0) {
      return std::atol(line.c_str() + field.size() + 1);
    }
  }
  return -1;
}

double CpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  unsigned long long ns = 0;
  in >> ns;  // time on the CPU, in nanoseconds
  return static_cast<double>(ns) / 1e6;
}

// Starts the program in an 80 x 50 pseudo-terminal, answers the device-attributes probe as a
// terminal does, and reads until nothing has come for 300 ms: that is the first frame.
Run Measure(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  winsize size{};
  size.ws_row = 50;
  size.ws_col = 80;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    for (const std::string& e : env) {
      putenv(const_cast<char*>(e.c_str()));
    }
    std::vector<char*> args;
    for (const std::string& a : argv) {
      args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  Run run;
  std::string seen;
  while (true) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 300) <= 0) {
      break;
    }
    char buffer[65536];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) {
      break;
    }
    seen.append(buffer, static_cast<size_t>(n));
    if (seen.find("\x1b[c") != std::string::npos) {
      const char reply[] = "\x1b[?62;22c";
      [[maybe_unused]] ssize_t w = write(master, reply, sizeof reply - 1);
      seen.clear();
    }
    run.firstFrameBytes += static_cast<size_t>(n);
  }
  run.cpuMs = CpuMs(pid);
  run.peakRssKb = ReadStatusField(pid, "VmHWM");
  kill(pid, SIGKILL);
  int st = 0;
  waitpid(pid, &st, 0);
  close(master);
  return run;
}

// The median of several runs: start-up times on a busy machine scatter.
Run MedianOf(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  constexpr int Runs = 9;
  std::vector<Run> runs;
  for (int i = 0; i < Runs; ++i) {
    runs.push_back(Measure(argv, env));
  }
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.cpuMs < b.cpuMs; });
  Run median = runs[Runs / 2];
  for (const Run& r : runs) {
    median.peakRssKb = std::max(median.peakRssKb, r.peakRssKb);
  }
  return median;
}

void Report(const char* what, const Run& r) {
  std::printf(
      "%-34s first frame %6zu bytes, start-up CPU %5.2f ms (median of 9), peak RSS %5.2f MB\n",
      what, r.firstFrameBytes, r.cpuMs, static_cast<double>(r.peakRssKb) / 1024.0);
}

// ---- The walk over every screen. ----

// 61 lines: both sections, key assignments, a ColorDir, comments and blank lines.
constexpr std::string_view WalkIni = R"(; 4DOS.INI of a development machine

[Primary]
4StartPath=c:\4dos
AutoExecPath=c:\
Alias=2048
DirHistory=512
Environment=1024
EnvFree=256
History=2048
INIQuery=No
LocalAliases=No
LocalHistory=Yes
PauseOnError=Yes
Swapping=XMS, EMS, c:\, None
UMBLoad=Yes
UMBEnvironment=Yes

; the line editor
AmPm=Yes
BatchEcho=No
BeepFreq=880
BeepLength=3
CommandSep=^
CursorIns=100
CursorOver=15
DescriptionMax=60
EditMode=Insert
EscapeChar=Ctrl-X
HistCopy=Yes
HistMin=3
HistWrap=No
NoClobber=Yes
PopupWinLeft=30
PopupWinTop=4
PopupWinWidth=44
PopupWinHeight=16
Printer=LPT2
TabStops=4
UpperCase=No

; colours
BrightBG=No
StdColors=Bright White on Blue
InputColors=Yellow on Blue
ListColors=Black on Cyan
PopupWinColors=Bright White on Red
ColorDir=EXE COM BAT:Bright Green;TXT DOC:Bright Cyan;DIRS:Bright White

; keys
Backspace=Ctrl-H
DelToEnd=Ctrl-End
NextFile=F9
ListExit=Q
CritFail=Yes
StackSize=6144

[Secondary]
Alias=1024
History=1024
LocalAliases=Yes
)";

struct WalkStep {
  std::string_view label;
  std::string_view key;       // empty: the start-up
  std::string_view expected;  // text the screen shows afterwards, a check that the walk is on track
};

// clang-format off
constexpr WalkStep WalkSteps[] = {
  {"start-up",                  "",      "Initialization Directives"},
  {"Down",                      "Down",  ""},
  {"PgDn",                      "PgDn",  ""},
  {"Right (next group)",        "Right", "Config. Directives 1/2"},
  {"Left",                      "Left",  "Initialization Directives"},
  {"F1 (help window)",          "F1",    ""},
  {"Esc (help closed)",         "Esc",   "Initialization Directives"},
  {"F5 (key mapping)",          "F5",    "Key Mapping Directives"},
  {"Down",                      "Down",  ""},
  {"Tab (key list)",            "Tab",   "Chosed Keys"},
  {"F5 (main screen)",          "F5",    "Initialization Directives"},
  {"F6 (ColorDir)",             "F6",    "Extensions"},
  {"Down (free group)",         "Down",  ""},
  {"Enter (type extensions)",   "Enter", ""},
  {"e",                         "e",     ""},
  {"x",                         "x",     ""},
  {"e",                         "e",     ""},
  {"Enter (next slot)",         "Enter", ""},
  {"c",                         "c",     ""},
  {"o",                         "o",     ""},
  {"m",                         "m",     ""},
  {"Enter",                     "Enter", ""},
  {"Enter (group typed)",       "Enter", ""},
  {"F6 (main screen)",          "F6",    "Initialization Directives"},
  {"F7 (listing page 1)",       "F7",    ""},
  {"Space (page 2)",            "Space", ""},
  {"Space (page 3)",            "Space", ""},
  {"Space (main screen)",       "Space", "Initialization Directives"},
  {"F9 (Secondary)",            "F9",    ""},
  {"F9 (Primary)",              "F9",    ""},
  {"Right",                     "Right", "Config. Directives 1/2"},
  {"Right",                     "Right", "Config. Directives 2/2"},
  {"Right (colour group)",      "Right", "Color Directives"},
  {"Down",                      "Down",  ""},
  {"Enter (colour chooser)",    "Enter", "Choose Color"},
  {"Up",                        "Up",    ""},
  {"Right",                     "Right", ""},
  {"Enter (colour taken)",      "Enter", "Color Directives"},
};
// clang-format on

std::string ColourParameter(const e2e::CellInfo& cell, bool foreground) {
  const int index = foreground ? cell.fg : cell.bg;
  const bool rgb = foreground ? cell.fgRgb : cell.bgRgb;
  if (index < 0) {
    return "";
  }
  if (rgb) {
    const uint32_t value = VgaPalette[e2e::PcColourOfAnsi(index)];
    return std::string(foreground ? "38;2;" : "48;2;") + std::to_string(value >> 16) + ';' +
           std::to_string((value >> 8) & 0xFF) + ';' + std::to_string(value & 0xFF);
  }
  if (index < 8) {
    return std::to_string((foreground ? 30 : 40) + index);
  }
  if (index < 16) {
    return std::to_string((foreground ? 90 : 100) + index - 8);
  }
  return std::string(foreground ? "38;5;" : "48;5;") + std::to_string(index);
}

bench::TerminalScreen Snapshot(const e2e::PtySession& session) {
  bench::TerminalScreen screen;
  for (int row = 1; row <= screen.rows; ++row) {
    for (int column = 1; column <= screen.columns; ++column) {
      const e2e::CellInfo c = session.CellAt(column, row);
      screen.cells.push_back(
          {c.glyph, ColourParameter(c, true), ColourParameter(c, false), c.blink});
    }
  }
  return screen;
}

// Walks every screen; true when every step meets the target: at most 1.15 times its floor,
// or, under 100 bytes of floor, at most 24 bytes over it.
bool Walk(const std::string& program, bool trueColour) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zel-walk-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "4dos");
  std::ofstream(dir / "4dos" / "4dos.ini", std::ios::binary) << WalkIni;
  e2e::SessionOptions options;
  options.program = program;
  options.cwd = dir.string();
  options.env = {
      {"ZEL_DRIVE_C", dir.string()},
      {"HOME",        dir.string()}
  };
  if (trueColour) {
    options.env.emplace_back("COLORTERM", "truecolor");
  }
  bench::TerminalScreen before;
  before.cells.assign(static_cast<size_t>(before.columns * before.rows),
                      bench::TerminalCell{" ", "", "", false});
  std::printf("\nwalk, %s:\n| step | bytes | floor | ratio | target |\n|---|---|---|---|---|\n",
              trueColour ? "true colour" : "16 colours");
  bench::ByteFloor floors;
  bool met = true;
  size_t totalBytes = 0;
  size_t totalFloor = 0;
  {
    e2e::PtySession session(options);
    size_t seen = 0;
    for (const WalkStep& step : WalkSteps) {
      if (step.key.empty()) {
        session.WaitQuiet(300ms);
        const size_t frame = session.Output().find("\x1b[0");
        seen = frame == std::string::npos ? 0 : frame;
      } else {
        session.SendKey(step.key);
        session.WaitQuiet();
      }
      const size_t bytes = session.Output().size() - seen;
      seen = session.Output().size();
      const bench::TerminalScreen after = Snapshot(session);
      const size_t floor = floors.Step(before, after);
      const double ratio =
          floor == 0 ? 0.0 : static_cast<double>(bytes) / static_cast<double>(floor);
      const bool ok = floor < 100 ? bytes <= floor + 24 : ratio <= 1.15;
      met = met && ok;
      totalBytes += bytes;
      totalFloor += floor;
      std::printf("| %s | %zu | %zu | %.2f | %s |\n", std::string(step.label).c_str(), bytes, floor,
                  ratio, ok ? "met" : "MISSED");
      if (!step.expected.empty() && session.ScreenText().find(step.expected) == std::string::npos) {
        std::printf("  (the screen does not show \"%s\": the walk is off track)\n",
                    std::string(step.expected).c_str());
        met = false;
      }
      before = after;
    }
  }
  std::printf("| all steps | %zu | %zu | %.2f | %s |\n", totalBytes, totalFloor,
              static_cast<double>(totalBytes) / static_cast<double>(totalFloor),
              met ? "met" : "MISSED");
  std::filesystem::remove_all(dir);
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--idle") {
    pause();  // the baseline: a C++ process that does nothing
    return 0;
  }
  if (argc >= 2 && argc <= 3 && std::string_view(argv[1]) == "--walk") {
    const std::string program =
        argc == 3 ? std::filesystem::absolute(argv[2]).string() : ZEL_BINARY;
    const bool sixteen = Walk(program, false);
    const bool rgb = Walk(program, true);
    return sixteen && rgb ? 0 : 1;
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zel-bench";
  std::filesystem::create_directories(dir / "4dos");
  std::ofstream(dir / "4dos" / "4dos.ini").close();
  const std::vector<std::string> env16 = {"TERM=xterm-256color",
                                          "COLORTERM=", "ZEL_DRIVE_C=" + dir.string()};
  std::vector<std::string> envRgb = env16;
  envRgb[1] = "COLORTERM=truecolor";
  if (argc > 1) {
    const std::vector<std::string> command(argv + 1, argv + argc);
    Report(argv[1], MedianOf(command, env16));
    return 0;
  }
  Report("baseline: an idle C++ process", MedianOf({"/proc/self/exe", "--idle"}, env16));
  Report("zel, main screen, 16 colours", MedianOf({ZEL_BINARY}, env16));
  Report("zel, main screen, true colour", MedianOf({ZEL_BINARY}, envRgb));
#ifdef ZEL_CONSOLE_DEMO
  Report("test card, 16 colours", MedianOf({ZEL_CONSOLE_DEMO}, env16));
  Report("test card, true colour", MedianOf({ZEL_CONSOLE_DEMO}, envRgb));
#endif
  std::filesystem::remove_all(dir);
  const bool sixteen = Walk(ZEL_BINARY, false);
  const bool rgb = Walk(ZEL_BINARY, true);
  return sixteen && rgb ? 0 : 1;
}
