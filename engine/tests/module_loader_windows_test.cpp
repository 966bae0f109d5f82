/*
 * Loading must return null and name the path on stderr, both for a missing file and for a library
 * that lacks the entry.
 */
#include "module_loader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ModuleLoaderTest, FailsCleanlyWithoutTheLibraryOrItsEntry) {
  for (const char* path : {"no such folder\\app.so", "C:\\windows\\system32\\kernel32.dll"}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadModuleEntry(path), nullptr) << path;
    EXPECT_NE(testing::internal::GetCapturedStderr().find(path), std::string::npos) << path;
  }
}

}  // namespace
}  // namespace engine
