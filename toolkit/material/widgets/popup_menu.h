#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/widgets/stateful.h"

namespace ui {

struct PopupMenuEntry {
  std::string value = {};
  std::string label = {};
  // Set: the entry has room for a check mark, shown when true.
  std::optional<bool> checked = {};
};

struct PopupMenuOptions {
  char32_t icon = 0;
  // Set: an outlined button showing this text and a drop-down arrow instead
  // of the icon, as wide as it is made to be.
  std::optional<std::string> label = {};
  std::vector<PopupMenuEntry> entries = {};
  // Called with the value of the chosen entry, after the menu has closed.
  std::function<void(const std::string&)> onSelected = {};
  // None: the toolkit's own "Show menu" text.
  std::optional<std::string> tooltip = {};
};

// A button that opens a menu of entries over the screen. The menu
// closes on a choice, a click outside it or Escape.
class PopupMenuButton : public StatefulWidget {
 public:
  explicit PopupMenuButton(PopupMenuOptions options) : options_(std::move(options)) {}
  const PopupMenuOptions& options() const { return options_; }
  std::unique_ptr<StateBase> createState() const override;

  static constexpr double entryHeight = 48;
  // How wide the labelled button must be to show label whole.
  static double widthToShow(BuildContext& context, const std::string& label);

 private:
  PopupMenuOptions options_;
};

}  // namespace ui
