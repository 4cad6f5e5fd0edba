/*
 * Checks that swapAxis exchanges the centring ids 2 and 3 in a layout setting and leaves 0 and 1
 * as they are.
 */
#include "qmk/gallerywrap/GWCenterAlignmentSwap.h"

#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/LayoutSetting.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(GWCenterAlignmentSwap, SwapsOneAxisCentringAndLeavesTheOthers) {
    const struct {
        CenterAlignmentID before;
        CenterAlignmentID after;
    } cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        auto setting = LayoutSetting::create();
        setting->setCurrentCenterAlignmentById(c.before);
        // Makes sure the setting took the starting id, as otherwise the result below would say
        // nothing about the swap.
        ASSERT_EQ(setting->getCurrentCenterAlignment()->getId(), c.before);
        GWCenterAlignmentSwap::swapAxis(*setting);
        EXPECT_EQ(setting->getCurrentCenterAlignment()->getId(), c.after);
    }
}

} // namespace
} // namespace qmk::model
