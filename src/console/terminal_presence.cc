// Whether the program has a terminal at all, asked before anything else is done.
#include <fcntl.h>
#include <unistd.h>

#include "console/terminal_backend.h"

namespace zel {

bool HasTerminal() {
  if (isatty(STDIN_FILENO) == 0) {
    return false;
  }
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  close(fd);
  return true;
}

}  // namespace zel
