#pragma once

#include <string>

namespace morvek {

// The frame's start-up.
class MorvekBootstrap {
 public:
  // The folder of the settings file: "MORVEK_DATA_DIR" when set and not
  // empty, else the application-data folder and Morvek; then lumacet.
  // Reads the environment only; creates nothing.
  static std::string settingsDirectory();
};

}  // namespace morvek
