#include "toolkit/async/unhandled_error.h"

#include <cstdio>
#include <string>

namespace ui {

void reportUnhandledError(std::string_view message) {
  std::string line = "Unhandled error: ";
  for (char c : message) line += (c == '\n' || c == '\r') ? ' ' : c;
  line += '\n';
  // One write per line keeps lines from different threads apart.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace ui
