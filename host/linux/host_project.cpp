/*
 * Joins the data folder with three fixed names and points project_ at the strings this object
 * owns.
 */
#include "host_project.h"

HostProject::HostProject(const std::string& dataFolder, std::vector<std::string> entryArguments)
    : assetsPath_(dataFolder + "/assets"),
      icuDataPath_(dataFolder + "/icudtl.dat"),
      modulePath_(dataFolder + "/app.so"),
      entryArguments_(std::move(entryArguments)) {
  for (const std::string& argument : entryArguments_) argumentPointers_.push_back(argument.c_str());
  // Filled after the loop, since push_back can move the array that data() points to.
  project_ = EngineProject{assetsPath_.c_str(), icuDataPath_.c_str(), modulePath_.c_str(),
                           static_cast<int>(argumentPointers_.size()), argumentPointers_.data()};
}
