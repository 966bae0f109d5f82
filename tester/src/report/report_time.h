#pragma once

#include <string>

namespace lumacet {

// A moment on the user's clock.
struct LocalDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

LocalDateTime localNow();
// "2026-12-16 17:15:30", the same in every language.
std::string reportDateTime(const LocalDateTime& at);
// "lumacet-report-2026-12-16-171530", sorted by time when listed by name.
std::string reportFileStem(const LocalDateTime& at);

}  // namespace lumacet
