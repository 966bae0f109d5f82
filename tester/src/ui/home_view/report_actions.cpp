/*
 * Offers one button that copies the report to the clipboard and one that saves it, and shows below
 * them what the last action did. Both actions write their result to outcome_ inside setState,
 * which triggers the rebuild that turns it into a message. Only the latest outcome is kept, so
 * each action replaces or clears the message of the one before.
 */
#include "tester/src/ui/home_view/report_actions.h"

#include <filesystem>
#include <optional>
#include <string>

#include "tester/src/l10n/app_strings.h"
#include "tester/src/report/current_report.h"
#include "tester/src/report/report_time.h"
#include "tester/src/report/save_report.h"
#include "toolkit/binding/clipboard.h"
#include "toolkit/layout/flex.h"
#include "toolkit/layout/sized_box.h"
#include "toolkit/material/theme/theme.h"
#include "toolkit/material/widgets/buttons.h"
#include "toolkit/widgets/text.h"

namespace lumacet {
namespace {

constexpr char32_t copyIcon = 0xE14D;  // content_copy
constexpr char32_t saveIcon = 0xE161;  // save

// In C++20 u8string() gives char8_t characters, which do not convert to std::string implicitly, so
// the bytes are copied one by one. Asking for UTF-8 also avoids string(), which on Windows would
// use the narrow code page.
std::string utf8Path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// What the last action did: a confirmation or a failure, with its detail.
struct Outcome {
  // The detail is the file's path after a save, the error text after a failure and empty after a
  // copy.
  enum class Kind { copied, saved, failed } kind;
  std::string detail;
};

class ReportActionsState : public ui::State<ReportActions> {
 public:
  ui::Widget build(ui::BuildContext& context) override {
    const AppStrings& strings = *context.watch(appStringsProvider);
    const ui::Theme& theme = ui::Theme::of(context);
    std::vector<ui::Widget> children{
        ui::OutlinedButton({.label = std::string(strings.copyReportButton),
                            .onPressed = [this] { copy(); },
                            .icon = copyIcon}),
        ui::SizedBox({.height = 8}),
        ui::OutlinedButton({.label = std::string(strings.saveReportButton),
                            .onPressed = [this] { save(); },
                            .icon = saveIcon})};
    // Until the first action, and after a cancelled save, there is no outcome and the buttons
    // stand alone.
    if (outcome_) {
      const bool failed = outcome_->kind == Outcome::Kind::failed;
      children.push_back(ui::SizedBox({.height = 8}));
      children.push_back(ui::Text(
          message(strings), theme.text.bodySmall.withColor(
                                failed ? theme.colors.error : theme.colors.onSurfaceVariant)));
    }
    return ui::Column(std::move(children),
                      {.cross = ui::CrossAxisAlignment::stretch, .size = ui::MainAxisSize::min});
  }

 private:
  // Dereferences outcome_ unchecked, so call it only while an outcome is set, as build does. The
  // detail goes straight after the translated text, which therefore has to bring its own
  // separator.
  std::string message(const AppStrings& strings) const {
    switch (outcome_->kind) {
      case Outcome::Kind::copied:
        return std::string(strings.reportCopied);
      case Outcome::Kind::saved:
        return std::string(strings.reportSavedBefore) + outcome_->detail;
      case Outcome::Kind::failed:
        break;
    }
    return std::string(strings.reportFailedBefore) + outcome_->detail;
  }

  void copy() {
    // The report is composed at the press, with the local time of that moment, so it covers the
    // state as it is then.
    ui::setClipboardText(currentReportText(context().scope(), localNow()));
    setState([this] { outcome_ = Outcome{Outcome::Kind::copied, ""}; });
  }

  void save() {
    const SaveOutcome saved = saveReport(context().scope());
    setState([&] {
      switch (saved.status) {
        case SaveOutcome::Status::saved:
          outcome_ = Outcome{Outcome::Kind::saved, utf8Path(saved.path)};
          break;
        case SaveOutcome::Status::failed:
          outcome_ = Outcome{Outcome::Kind::failed, saved.error};
          break;
        case SaveOutcome::Status::cancelled:
          // Cancelling is neither success nor failure: it also removes the message of an earlier
          // action.
          outcome_.reset();
          break;
      }
    });
  }

  std::optional<Outcome> outcome_;
};

}  // namespace

std::unique_ptr<ui::StateBase> ReportActions::createState() const {
  return std::make_unique<ReportActionsState>();
}

}  // namespace lumacet
