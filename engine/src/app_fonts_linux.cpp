#include "app_fonts_linux.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>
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
  // The shipped icon font cannot stand in for text: without one system font
  // every label would draw as boxes.
  const FcFontSet* system = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
  if (!system || system->nfont == 0) {
    throw std::runtime_error("No fonts found: install a font package, such as fonts-dejavu-core");
  }
}

void AppFonts::addToFontconfig() const {
  for (const auto& file : files_) {
    FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(file.c_str()));
  }
}

}  // namespace engine
