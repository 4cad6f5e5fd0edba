// The instance lock: taken once, asked without taking it, a link refused.
#include "BaseTestFolder.h"

#include "qmk/base/InstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qmk::base::InstanceLock;
namespace fs = std::filesystem;

class InstanceLockTest : public BaseTestFolder {};

TEST_F(InstanceLockTest, IsTakenOnceAndAskingNeverTakesIt) {
    const fs::path folder = folder_;
    const std::string path = (folder / "x.lock").string();
    EXPECT_FALSE(InstanceLock::isHeld(path));
    EXPECT_FALSE(fs::exists(path)); // asking makes no file

    InstanceLock first;
    ASSERT_EQ(first.take(path), InstanceLock::Result::Taken);
    EXPECT_TRUE(InstanceLock::isHeld(path));
    InstanceLock second;
    EXPECT_EQ(second.take(path), InstanceLock::Result::Held);
    first.release();
    EXPECT_FALSE(InstanceLock::isHeld(path));
    EXPECT_EQ(second.take(path), InstanceLock::Result::Taken);

    // A link in the lock's place is not followed.
    const std::string link = (folder / "link.lock").string();
    fs::create_symlink(path, link);
    InstanceLock third;
    EXPECT_EQ(third.take(link), InstanceLock::Result::Failed);
}

} // namespace
