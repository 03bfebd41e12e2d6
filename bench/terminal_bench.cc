// What the terminal costs: bytes of the first full frame, bytes of a one-row change against
// the least that could say it, CPU time from start to the first frame, and peak memory.
// Usage: terminal_bench [program [args...]]   (default: zel on an empty INI file, and the
// console test card). The programs run in a pseudo-terminal of 80 x 50. CPU time is the
// process's time on the CPU (/proc/<pid>/schedstat) once its first frame is out, loader and
// C++ runtime start-up included; peak RSS is VmHWM.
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

#include "console/sgr.h"

namespace {

using namespace zel;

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

// A row of 20 cells changed in text and attribute, against one CUP, one SGR and the glyphs.
void ReportOneRowChange(ColourDepth depth) {
  TextMemory m;
  m.cells.fill(Cell{' ', 0x17});
  ScreenRenderer renderer({depth, BitSeven::Blinking, false});
  std::string out;
  renderer.Render(m, out);
  for (int i = 0; i < 20; ++i) {
    m.cells[24 * 80 + 30 + i] = Cell{static_cast<uint8_t>('A' + i), 0x4E};
  }
  out.clear();
  renderer.Render(m, out);
  const size_t minimal =
      std::string("\x1b[25;31H").size() + SgrOf(0x4E, renderer.style()).size() + 20;
  std::printf("one-row 20-cell change (%s): %zu bytes, minimal %zu, ratio %.2f\n",
              depth == ColourDepth::Sixteen ? "16 colours" : "true colour", out.size(), minimal,
              static_cast<double>(out.size()) / static_cast<double>(minimal));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--idle") {
    pause();  // the baseline: a C++ process that does nothing
    return 0;
  }
  ReportOneRowChange(ColourDepth::Sixteen);
  ReportOneRowChange(ColourDepth::TrueColour);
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
  return 0;
}
