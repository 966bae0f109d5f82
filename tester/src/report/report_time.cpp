/*
 * Reads the local clock and formats a moment in two ways, one for people and one for file names.
 * The formatters take the moment as a parameter, so one reading can serve both.
 */
#include "tester/src/report/report_time.h"

#include <cstdio>
#include <ctime>

namespace lumacet {

LocalDateTime localNow() {
  const std::time_t now = std::time(nullptr);
  // Only the UI thread asks, so localtime's shared result is safe.
  const std::tm* local = std::localtime(&now);
  // A failed conversion gives the all-zero moment, printed as 0000-00-00 00:00:00.
  if (!local) return {};
  return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
          local->tm_hour,        local->tm_min,     local->tm_sec};
}

std::string reportDateTime(const LocalDateTime& at) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day,
                at.hour, at.minute, at.second);
  return text;
}

std::string reportFileStem(const LocalDateTime& at) {
  char text[64];
  // The time has no colons here, because Windows does not allow them in file names.
  std::snprintf(text, sizeof text, "lumacet-report-%04d-%02d-%02d-%02d%02d%02d", at.year, at.month,
                at.day, at.hour, at.minute, at.second);
  return text;
}

}  // namespace lumacet
