// The peak resident memory of the process so far, for the memory probes.
#pragma once

#include <sys/resource.h>

inline long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
