/*
 * Sets environment variables through scoped objects and checks which folder AppPaths::DataFolder
 * then gives.
 */
#include "engine/core/app_paths.h"

#include "support/environment_value.h"

#include <gtest/gtest.h>

namespace {

TEST(AppPathsTest, ThePlayersFilesFollowTheBaseDirectoryRules) {
    const EnvironmentValue home("HOME", "/home/cook");
    {
        const EnvironmentValue dataHome("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(AppPaths::DataFolder(), "/srv/data/marvolk");
    }
    // A null pointer stands for an unset variable. All three values must fall back to .local/share
    // under HOME.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        const EnvironmentValue dataHome("XDG_DATA_HOME", unusable);
        EXPECT_EQ(AppPaths::DataFolder(), "/home/cook/.local/share/marvolk") << (unusable ? unusable : "unset");
    }
}

TEST(AppPathsTest, ATestCanPutThePlayersFilesElsewhere) {
    const EnvironmentValue dataHome("XDG_DATA_HOME", "/srv/data");
    AppPaths::SetDataFolder("/tmp/shift");
    EXPECT_EQ(AppPaths::DataFolder(), "/tmp/shift");
    // An empty path ends the override, so the environment decides again here and in later tests.
    AppPaths::SetDataFolder({});
    EXPECT_EQ(AppPaths::DataFolder(), "/srv/data/marvolk");
}

}  // namespace
