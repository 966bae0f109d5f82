/*
 * Gathers the providers' current values through the scope and passes them to the formatters in
 * report_text, which know nothing of providers. Both functions only read, and each call builds a
 * new string, so a text already returned does not follow later changes. The moment comes in as a
 * parameter, so that a caller can use the same one elsewhere, as in the file's name.
 */
#include "tester/src/report/current_report.h"

#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"
#include "tester/src/di/board_layout_controller.h"
#include "tester/src/di/chatter_threshold_controller.h"
#include "tester/src/di/diagnostics_controller.h"
#include "tester/src/di/lum_controller.h"
#include "tester/src/l10n/app_strings.h"
#include "tester/src/report/report_text.h"
#include "tester/src/ui/home_view/layout_names.h"

namespace lumacet {

std::string currentReportText(cells::Scope& scope, const LocalDateTime& at) {
  const KeyLayout& layout = *scope.read(boardLayoutProvider);
  const AppStrings& names = *scope.read(appStringsProvider);
  const ReportStrings& strings = reportStringsFor(scope.read(morvek::morvekLocaleProvider));
  const std::string layoutName = std::string(familyName(names, layout.family)) +
                                 std::string(strings.listSeparator) +
                                 std::string(sizeLabel(names, layout.size));
  // ReportFacts holds views and references, so the date and the layout name stay in named locals
  // until reportText has copied them.
  const std::string dateTime = reportDateTime(at);
  return reportText({.dateTime = dateTime,
                     .version = scope.read(morvek::appSpecProvider)->version,
                     .layout = layout,
                     .layoutName = layoutName,
                     .tester = *scope.read(lumProvider),
                     .diagnostics = *scope.read(diagnosticsProvider),
                     .chatterThresholdMs = scope.read(chatterThresholdProvider)},
                    strings);
}

std::string currentEventLogCsv(cells::Scope& scope) {
  return eventLogCsv(scope.read(diagnosticsProvider)->keys->log());
}

}  // namespace lumacet
