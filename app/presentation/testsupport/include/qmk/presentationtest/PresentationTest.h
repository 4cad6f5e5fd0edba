// The fixture of a presentation test: the harness is its first member, so it
// is in place before the test's objects are made and goes after them.
#pragma once

#include "qmk/presentationtest/PresentationHarness.h"

#include <gtest/gtest.h>

namespace qmk::presentationtest {

class PresentationTest : public ::testing::Test {
protected:
    PresentationHarness harness;
};

} // namespace qmk::presentationtest
