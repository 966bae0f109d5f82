#include "app_fonts_linux.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <system_error>

namespace engine {

AppFonts::AppFonts(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    const auto extension = item.path().extension();
    if (extension == ".ttf" || extension == ".otf") files_.push_back(item.path());
  }
  std::sort(files_.begin(), files_.end());
  addToFontconfig();
}

void AppFonts::addToFontconfig() const {
  for (const auto& file : files_) {
    FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(file.c_str()));
  }
}

}  // namespace engine
