// The store's warm-up runs its steps on a scratch file, leaves nothing behind,
// and ends at once where the scratch file cannot be made.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/store_warm_up.h"
#include "prefs_fixture.h"

namespace ov {
namespace {

using StoreWarmUpTest = PrefsFolderTest;

TEST_F(StoreWarmUpTest, RunsEveryStepAndLeavesNoFile) {
    const std::string path = DbPath() + ".warm";
    StoreWarmUp warmUp(path);
    int steps = 0;
    while (warmUp.Step()) {
        ++steps;
        ASSERT_LT(steps, 100);
    }
    EXPECT_GT(steps, 5);   // one statement a step, not the whole open in one
    EXPECT_FALSE(warmUp.Step());
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(path + suffix)) << suffix;
}

TEST_F(StoreWarmUpTest, EndsWhereTheScratchFileCannotBeMade) {
    StoreWarmUp warmUp(DbPath() + ".missing/warm");
    EXPECT_FALSE(warmUp.Step());
    EXPECT_FALSE(warmUp.Step());
}

}  // namespace
}  // namespace ov
