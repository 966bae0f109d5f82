#pragma once

#include <string>

namespace ui {

class BuildContext;

// Opens a page over the whole screen that lists the components the program
// ships (shippedLicenses) and shows the licence text of the chosen one.
void showLicenseViewer(BuildContext& context, std::string applicationName,
                       std::string applicationVersion);

}  // namespace ui
