#pragma once

#include <string>
#include <string_view>

#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"

namespace morvek {

// The maker's feedback page in the given language.
std::string morvekFeedbackUrl(MorvekLocale locale, const AppSpec& app = lumacetAppSpec);

// The address with the parameters that tell the maker's site which program,
// version and place (the medium, such as "footer") a visit came from.
std::string morvekTrackedUrl(std::string_view address, std::string_view medium,
                             const AppSpec& app = lumacetAppSpec);

}  // namespace morvek
