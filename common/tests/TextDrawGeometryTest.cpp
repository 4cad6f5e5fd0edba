// The turned text's rectangle, angle and alignment, on the main thread and on
// worker threads as the print drawing calls them.
#include "qmk/common/TextDrawGeometry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace qmk::common {
namespace {

using TextRect = RectValue<double>;

// Compares the geometry helpers for turned text with worked results for each quarter turn and for
// values outside the known range. One rectangle serves throughout, with four different numbers so
// that a swapped side or a wrong offset shows. The last test repeats two of the calls on several
// threads at once and counts deviations.
TEST(TextDrawGeometry, TurnedRectanglesDifferBetweenPrintAndPreviewOnlyAtThreeQuarterTurns) {
    const TextRect rect{10, 20, 30, 40};
    struct RotateCase {
        int32_t rotate;
        TextRect print;
        TextRect preview;
    };
    // For one turn the sides swap and the left edge moves by the old width: 10 + 30 = 40. For
    // three turns the print moves the top edge by the old height instead, 20 + 40 = 60, while the
    // preview uses the same rectangle as for one turn. Unknown turns keep the rectangle.
    const std::vector<RotateCase> cases = {
        {0, {10, 20, 30, 40}, {10, 20, 30, 40}}, {1, {40, 20, 40, 30}, {40, 20, 40, 30}},
        {2, {10, 20, 30, 40}, {10, 20, 30, 40}}, {3, {10, 60, 40, 30}, {40, 20, 40, 30}},
        {4, {10, 20, 30, 40}, {10, 20, 30, 40}}, {-1, {10, 20, 30, 40}, {10, 20, 30, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotate);
        EXPECT_EQ(textDrawRectForRotate(rect, c.rotate), c.print);
        EXPECT_EQ(previewTextDrawRectForRotate(rect, c.rotate), c.preview);
    }
}

TEST(TextDrawGeometry, AnglesAndAlignmentsFallBackForUnknownValues) {
    EXPECT_EQ(textDrawAngleDegreesForRotate(1), 90.0);
    EXPECT_EQ(textDrawAngleDegreesForRotate(2), 180.0);
    EXPECT_EQ(textDrawAngleDegreesForRotate(3), 270.0);
    for (const int32_t rotate : {0, 4, -1}) {
        EXPECT_EQ(textDrawAngleDegreesForRotate(rotate), 0.0) << rotate;
    }
    EXPECT_EQ(textDrawAlignmentForTextAlignment(2), TextDrawAlignment::Right);
    EXPECT_EQ(textDrawAlignmentForTextAlignment(1), TextDrawAlignment::Center);
    for (const int32_t alignment : {0, 3, -2}) {
        EXPECT_EQ(textDrawAlignmentForTextAlignment(alignment), TextDrawAlignment::Left)
            << alignment;
    }
}

TEST(TextDrawGeometry, GivesTheSameResultsOnBandThreads) {
    // Atomic because the four threads may count at the same time.
    std::atomic<int> wrong{0};
    std::vector<std::thread> bands;
    for (int band = 0; band < 4; ++band) {
        bands.emplace_back([&wrong] {
            for (int i = 0; i < 200; ++i) {
                if (textDrawRectForRotate({10, 20, 30, 40}, 3) != TextRect{10, 60, 40, 30} ||
                    textDrawAngleDegreesForRotate(-1) != 0.0) {
                    ++wrong;
                }
            }
        });
    }
    // Joining comes before the count is read and before it goes out of scope, as the threads hold
    // a reference to it. Destroying a thread that is still joinable would end the process.
    for (auto& band : bands) {
        band.join();
    }
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
} // namespace qmk::common
