#include "frame/src/app/bootstrap.h"

#include "frame/src/platform/app_data_folder.h"
#include "frame/src/platform/environment.h"

namespace morvek {

std::string MorvekBootstrap::settingsDirectory() {
  const auto dataDir = environmentVariable("MORVEK_DATA_DIR");
  const std::string base =
      dataDir && !dataDir->empty() ? *dataDir : joinPath(applicationDataFolder(), "Morvek");
  return joinPath(base, "lumacet");
}

}  // namespace morvek
