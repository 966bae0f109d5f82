/*
 * Builds an EngineProject from three paths in the data folder and the entry arguments. The struct
 * holds raw pointers, so each constructor fills the owned strings first and then calls
 * pointAtMembers.
 */
#include "host_project.h"

#include <string_view>

namespace {

#ifdef _WIN32
constexpr EnginePathChar pathSeparator = L'\\';
#else
constexpr EnginePathChar pathSeparator = '/';
#endif

// Widens name one char at a time where paths are wide, which suits plain ASCII names.
PathString joined(const PathString& folder, std::string_view name) {
  PathString path = folder;
  path += pathSeparator;
  path.append(name.begin(), name.end());
  return path;
}

}  // namespace

HostProject::HostProject(const PathString& dataFolder, std::vector<std::string> entryArguments)
    : assetsPath_(joined(dataFolder, "assets")),
      icuDataPath_(joined(dataFolder, "icudtl.dat")),
      modulePath_(joined(dataFolder, "app.so")),
      entryArguments_(std::move(entryArguments)) {
  pointAtMembers();
}

// Copies only the strings; copied pointers would still lead into other.
HostProject::HostProject(const HostProject& other)
    : assetsPath_(other.assetsPath_),
      icuDataPath_(other.icuDataPath_),
      modulePath_(other.modulePath_),
      entryArguments_(other.entryArguments_) {
  pointAtMembers();
}

// Appends, so argumentPointers_ must be empty on entry.
void HostProject::pointAtMembers() {
  for (const std::string& argument : entryArguments_) argumentPointers_.push_back(argument.c_str());
  project_ = EngineProject{assetsPath_.c_str(), icuDataPath_.c_str(), modulePath_.c_str(),
                           static_cast<int>(argumentPointers_.size()), argumentPointers_.data()};
}
