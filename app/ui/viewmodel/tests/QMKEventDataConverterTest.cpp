// The user interface's mouse record turned into the model's.
#include "qmk/ui/viewmodel/QMKEventDataConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace qmk::ui {
namespace {

// Feeds hand-filled mouse events to the converter and reads the model record back through its
// getters. The first test walks a table of events and checks the point, the modifier bits, the
// buttons and the click count of the result. The second converts one event twice and compares the
// two results by address, so a shared or reused record would fail it.
TEST(QMKEventDataConverter, CarriesPositionFlagsButtonsAndClicksIntoANewModelRecord) {
    // The button and click expectations stand apart from the event, while the position and flags
    // are compared with the event's own fields.
    struct MouseCase {
        const char* name;
        QMKMouseEventData event;
        bool left;
        bool right;
        int32_t clicks;
    };
    const std::vector<MouseCase> cases = {
        {"left double click", {12.5, 40.25, 0x20000, true, false, 2}, true, false, 2},
        {"control click as right", {3.0, 4.0, 0x40000, false, true, 1}, false, true, 1},
        {"mouse moved", {-7.5, 0.0, 0, false, false, 0}, false, false, 0},
        {"huge click count",
         {0, 0, 0, false, false, std::numeric_limits<int64_t>::max()},
         false,
         false,
         std::numeric_limits<int32_t>::max()},
        {"negative click count",
         {0, 0, 0, false, false, std::numeric_limits<int64_t>::min()},
         false,
         false,
         std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = QMKEventDataConverter::mouseEventDataWithEvent(c.event);
        // A fatal check, because the lines after it dereference the record and its point.
        ASSERT_NE(data, nullptr);
        ASSERT_NE(data->getPosition(), nullptr);
        EXPECT_DOUBLE_EQ(data->getPosition()->getX(), c.event.x);
        EXPECT_DOUBLE_EQ(data->getPosition()->getY(), c.event.y);
        EXPECT_EQ(data->getModifiers(), static_cast<model::ModifierKeys>(c.event.modifierFlags));
        EXPECT_EQ(data->getIsLeftButtonPressed(), c.left);
        EXPECT_EQ(data->getIsRightButtonPressed(), c.right);
        EXPECT_FALSE(data->getIsMiddleButtonPressed());
        // The 64-bit count saturates. The largest int64_t must arrive as 2147483647, where a plain
        // narrowing to 32 bits would give -1.
        EXPECT_EQ(data->getClickCount(), c.clicks);
    }
}

TEST(QMKEventDataConverter, EachConversionMakesItsOwnRecordAndPoint) {
    const QMKMouseEventData event{1.0, 2.0, 0x100000, true, false, 1};
    const auto first = QMKEventDataConverter::mouseEventDataWithEvent(event);
    const auto second = QMKEventDataConverter::mouseEventDataWithEvent(event);
    // Both records are still held here, so different addresses mean different objects.
    EXPECT_NE(first, second);
    EXPECT_NE(first->getPosition(), second->getPosition());
    // The platform's command bit, in the low half, survives the narrowing.
    EXPECT_EQ(first->getModifiers(), 0x100000u);
}

} // namespace
} // namespace qmk::ui
