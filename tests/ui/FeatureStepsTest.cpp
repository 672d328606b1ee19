// The tables of steps that the features fill while the program loads.
#include <gtest/gtest.h>

#include "ui/FeatureSteps.h"

namespace {

struct Asked {
    int* ran;
};
using Steps = ui::FeatureSteps<Asked>;

// As a feature adds its steps: at namespace scope, while the program loads.
const Steps::Entry kAdded{7, [](const Asked& asked) { ++*asked.ran; }};

TEST(FeatureSteps, RunsTheStepUnderItsKeyAndNothingElse) {
    int ran = 0;
    EXPECT_TRUE(Steps::run(7, {&ran}));
    EXPECT_FALSE(Steps::run(8, {&ran}));
    EXPECT_EQ(ran, 1);
}

void addTwice(unsigned key) {
    const Steps::Entry first{key, [](const Asked&) {}};
    const Steps::Entry second{key, [](const Asked&) {}};
}

// Two features answering the same key would leave one of them silent, by the order the program happens to load
// them in: the second entry stops the program, naming the key.
TEST(FeatureStepsDeathTest, AKeyAddedTwiceStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(addTwice(9), "step 9 is added twice");
}

}  // namespace
