// Linked into a test program, installs the Linux platform services before its
// first test, as the program's start-up would.
#include "qmk/platform/LinuxPlatformServices.h"

#include <gtest/gtest.h>

namespace {

class LinuxPlatformEnvironment : public ::testing::Environment {
public:
    void SetUp() override { qmk::platform::installLinuxPlatformServices(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new LinuxPlatformEnvironment);

} // namespace
