// The process-wide choices of presentation models are put back by the
// harness when it starts and when it goes, so tests do not depend on their
// order.
#include "qmk/presentation/framework/ProcessValueResets.h"
#include "qmk/presentationtest/PresentationHarness.h"

#include <gtest/gtest.h>

namespace qmk::view_model::imageedittest {
namespace {

int processValueResetRuns = 0;

TEST(ProcessValueResets, TheHarnessPutsProcessWideChoicesBackWhenItStartsAndWhenItGoes) {
    ProcessValueResets::add([] { ++processValueResetRuns; });
    processValueResetRuns = 0;
    {
        presentationtest::PresentationHarness harness;
        EXPECT_EQ(processValueResetRuns, 1);
    }
    EXPECT_EQ(processValueResetRuns, 2);
}

} // namespace
} // namespace qmk::view_model::imageedittest
