#pragma once

#include <string>
#include <vector>

#include "toolkit/widgets/widget.h"

namespace ui {

class BuildContext;

struct AboutDialogOptions {
  // Empty: the app's title.
  std::string applicationName = {};
  std::string applicationVersion = {};
  // A small line under the version, such as a copyright notice.
  std::string applicationLegalese = {};
  // Shown below, in this order.
  std::vector<Widget> children = {};
};

// Opens the standard about dialog over the screen: name, version, the
// legal line and children, with a button that opens the licence viewer and
// one that closes the dialog (as do Escape and a click beside it).
void showAboutDialog(BuildContext& context, AboutDialogOptions options);

}  // namespace ui
