#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// The fonts shipped in the assets folder (such as the Material icon font),
// made known to fontconfig for this process only.
class AppFonts {
 public:
  explicit AppFonts(const std::filesystem::path& folder);
  // Adds them to fontconfig's current configuration again, after a reload
  // replaced it.
  void addToFontconfig() const;

 private:
  std::vector<std::filesystem::path> files_;
};

}  // namespace engine
