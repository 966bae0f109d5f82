/*
 * Reads memory, CPU time and load from /proc, afresh on each call, and asks the X server which
 * process a window names. Failures come back as values, so a caller must rule out 0 from
 * windowProcess before passing it on as a pid.
 */
#include "e2e/tools/paint_timer/process_figures.h"

#include <X11/Xatom.h>

#include <fstream>
#include <sstream>

namespace paint_timer {

namespace {

std::string procFile(pid_t pid, const char* name) {
  return "/proc/" + std::to_string(pid) + "/" + name;
}

}  // namespace

long pssKib(pid_t pid) {
  std::ifstream rollup(procFile(pid, "smaps_rollup"));
  std::string label;
  long kib = -1;
  while (rollup >> label) {
    // Whole words are compared, so "Pss_Anon:" does not match.
    if (label == "Pss:" && rollup >> kib) return kib;
  }
  return -1;
}

long cpuTicks(pid_t pid) {
  std::ifstream file(procFile(pid, "stat"));
  std::string stat;
  std::getline(file, stat);
  // The command name may hold spaces and parentheses; the fields after its
  // last ')' start with the state, field 3; utime and stime are 14 and 15.
  const auto end = stat.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream fields(stat.substr(end + 1));
  std::string skipped;
  // Eleven reads pass fields 3 to 13. A short line leaves the stream failed, which the check below
  // catches.
  for (int field = 3; field < 14; ++field) fields >> skipped;
  long user = 0, system = 0;
  if (!(fields >> user >> system)) return -1;
  return user + system;
}

std::string loadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  // An unreadable file gives two spaces, not an empty string.
  return one + " " + five + " " + fifteen;
}

pid_t windowProcess(Display* display, Window window) {
  const Atom property = XInternAtom(display, "_NET_WM_PID", True);
  if (property == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t pid = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 32 && count == 1) {
    // Xlib hands over format 32 items as unsigned long, even where that has 64 bits.
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return pid;
}

}  // namespace paint_timer
