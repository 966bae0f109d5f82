/*
 * Checks the paths that a project derives from its folder, and that an empty argument still counts
 * as one.
 */
#include "host_project.h"

#include <gtest/gtest.h>

TEST(HostProjectTest, PointsAtTheDataFolderAndKeepsTheArgumentsInOrder) {
  const HostProject project("data", {"word", "two words", ""});
  const EngineProject& engine = project.engineProject();
  EXPECT_STREQ(engine.assets_path, "data/assets");
  EXPECT_STREQ(engine.icu_data_path, "data/icudtl.dat");
  EXPECT_STREQ(engine.module_path, "data/app.so");
  ASSERT_EQ(engine.entry_argument_count, 3);
  EXPECT_STREQ(engine.entry_arguments[0], "word");
  EXPECT_STREQ(engine.entry_arguments[1], "two words");
  EXPECT_STREQ(engine.entry_arguments[2], "");
  // The temporary project lives until the whole expression ends, so its count can still be read.
  EXPECT_EQ(HostProject("data", {}).engineProject().entry_argument_count, 0);
}
