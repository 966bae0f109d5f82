#pragma once

#include <string>
#include <string_view>

#include "frame/src/app/app_providers.h"
#include "toolkit/widgets/build_context.h"

namespace morvek {

// The maker's line in the About box: "© 2026 Morvek — utilities for your PC".
std::string legalLine(const AppSpec& app, std::string_view tagline, int year);

// The year of the local calendar at this moment.
int currentYear();

// Opens the About box over the screen with the texts of this moment: it does
// not follow a later change of language.
void showMorvekAbout(ui::BuildContext& context);

}  // namespace morvek
