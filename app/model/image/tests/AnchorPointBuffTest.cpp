// The tone-curve anchor buffer.
#include "qmk/image/AnchorPointBuff.h"

#include <gtest/gtest.h>

using qmk::model::AnchorPointBuff;

// Checks that a second createBuff call gives default anchors although the first buffer was written
// to, and that a size of zero gives null.
TEST(AnchorPointBuff, CreatesAFreshBufferOfDefaultAnchors) {
    AnchorPointBuff buff;
    auto* first = buff.createBuff(3);
    ASSERT_NE(first, nullptr);
    first[1].x = 200;
    first = buff.createBuff(2);
    EXPECT_EQ(buff.size(), 2u);
    EXPECT_EQ(first[1].x, 0);
    EXPECT_EQ(buff.createBuff(0), nullptr);
}
