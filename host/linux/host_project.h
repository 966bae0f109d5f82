/*
 * Keeps the paths and entry arguments alive for as long as the engine's project struct points at
 * them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/embedder.h"

// The engine's project for the host's data folder, owning its strings.
class HostProject {
 public:
  HostProject(const std::string& dataFolder, std::vector<std::string> entryArguments);
  // A member-wise copy would keep pointers into the source's strings.
  HostProject(const HostProject&) = delete;
  HostProject& operator=(const HostProject&) = delete;

  // Its pointers are valid only while this object lives.
  const EngineProject& engineProject() const { return project_; }

 private:
  std::string assetsPath_;
  std::string icuDataPath_;
  std::string modulePath_;
  std::vector<std::string> entryArguments_;
  std::vector<const char*> argumentPointers_;
  EngineProject project_;
};
