#pragma once

#include <string>
#include <vector>

#include "engine/embedder.h"

using PathString = std::basic_string<EnginePathChar>;

// The engine's project for the host's data folder, owning its strings.
class HostProject {
 public:
  HostProject(const PathString& dataFolder, std::vector<std::string> entryArguments);
  HostProject(const HostProject& other);
  HostProject& operator=(const HostProject&) = delete;

  // Borrows from this object.
  const EngineProject& engineProject() const { return project_; }

 private:
  void pointAtMembers();

  PathString assetsPath_;
  PathString icuDataPath_;
  PathString modulePath_;
  std::vector<std::string> entryArguments_;
  std::vector<const char*> argumentPointers_;
  EngineProject project_;
};
