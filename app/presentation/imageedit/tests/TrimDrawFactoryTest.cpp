// The trim window's overlay items: positions, colours and stacking.
#include "qmk/presentation/imageedit/TrimDrawFactory.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model::imageedittest {
namespace {

using model::GuidePosition;
using model::RectDouble;

// Values come as left, top, width, height, the order in which RectDouble is built here, so an
// expected vector reads like the rectangle it stands for.
std::vector<double> rectOf(const RectDrawDoublePresentationModel& draw) {
    const auto r = draw.getDstRect_gunit();
    return {r->getLeft(), r->getTop(), r->getWidth(), r->getHeight()};
}

// Alpha comes first. A missing colour gives an empty vector, so comparing it with four expected
// values fails the test instead of reading through a null pointer.
std::vector<int> argbOf(const std::shared_ptr<RgbaColorPresentationModel>& color) {
    if (!color) {
        return {};
    }
    return {color->getAlpha(), color->getRed(), color->getGreen(), color->getBlue()};
}

class TrimDrawFactoryTest : public presentationtest::PresentationTest {};

// Items are checked by their place in the returned list: the outline at 0, the eight knobs, if
// asked for, at 1 to 8, and the printable part, if there is one, at the end.
TEST_F(TrimDrawFactoryTest, TheTrimRectangleGetsItsOutlineKnobsAndPrintablePartInOrder) {
    struct Case {
        const char* what;
        bool knobs;
        RectDouble printable;
        std::vector<int> zOrders;
    };
    // An empty printable rectangle means that part is left out. The z-orders are in list order,
    // not sorted: in the last row the printable part follows the knobs in the list yet keeps 2,
    // below their 11 to 18.
    const Case cases[] = {
        {"outline only", false, RectDouble(), {1}},
        {"with the printable part", false, RectDouble(5, 5, 20, 10), {1, 2}},
        {"with knobs", true, RectDouble(), {1, 11, 12, 13, 14, 15, 16, 17, 18}},
        {"everything", true, RectDouble(5, 5, 20, 10), {1, 11, 12, 13, 14, 15, 16, 17, 18, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto draws =
            TrimDrawFactory::createTrimRect(RectDouble(10, 20, 90, 60), c.knobs, c.printable);
        std::vector<int> z;
        for (const auto& draw : draws) {
            z.push_back(draw->getZIndex());
            EXPECT_EQ(draw->getStrokeThickness(), 1u);
        }
        EXPECT_EQ(z, c.zOrders);
        EXPECT_EQ(rectOf(*draws.front()), (std::vector<double>{10, 20, 90, 60}));
        EXPECT_EQ(argbOf(draws.front()->getStroke()), (std::vector<int>{255, 255, 255, 255}));
        // Alpha 0 makes the inside transparent, but the colour object is there; a null fill would
        // come out of argbOf as an empty vector.
        EXPECT_EQ(argbOf(draws.front()->getFill()), (std::vector<int>{0, 255, 255, 255}));
        if (c.knobs) {
            // The top-left knob, 5 points square on the corner; black on white.
            EXPECT_EQ(rectOf(*draws[1]), (std::vector<double>{7.5, 17.5, 5, 5}));
            // The last knob sits on the bottom-right corner: 10 + 90 = 100 and 20 + 60 = 80, less
            // half a knob, give 97.5 and 77.5.
            EXPECT_EQ(rectOf(*draws[8]), (std::vector<double>{97.5, 77.5, 5, 5}));
            EXPECT_EQ(argbOf(draws[1]->getStroke()), (std::vector<int>{255, 0, 0, 0}));
            EXPECT_EQ(argbOf(draws[1]->getFill()), (std::vector<int>{255, 255, 255, 255}));
        }
        if (!c.printable.isEmpty()) {
            EXPECT_EQ(rectOf(*draws.back()), (std::vector<double>{5, 5, 20, 10}));
            EXPECT_EQ(argbOf(draws.back()->getStroke()), (std::vector<int>{255, 255, 0, 0}));
        }
    }
}

TEST_F(TrimDrawFactoryTest, GuideLinesLieOnTheThirdsWithGapsUnderTheCrossings) {
    // A size of 90 × 60 puts the thirds on whole numbers: x 30 and 60, y 20 and 40.
    const auto lines = TrimDrawFactory::createGuideLine(RectDouble(0, 0, 90, 60));
    ASSERT_EQ(lines.size(), 4u);
    struct Line {
        std::vector<double> points;
        int z;
        std::vector<std::vector<double>> gaps;
    };
    // The gaps leave room for the handles. Around the crossing at (30, 20) a 16-point handle spans
    // 22 to 38 across and 12 to 28 down, so the vertical line skips {29, 12, 2, 16} and the
    // horizontal one {22, 19, 16, 2}.
    const Line expected[] = {
        {{30, 0, 30, 60}, 3, {{29, 12, 2, 16}, {29, 32, 2, 16}}},
        {{60, 0, 60, 60}, 4, {{59, 12, 2, 16}, {59, 32, 2, 16}}},
        {{0, 20, 90, 20}, 5, {{22, 19, 16, 2}, {52, 19, 16, 2}}},
        {{0, 40, 90, 40}, 6, {{22, 39, 16, 2}, {52, 39, 16, 2}}},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& line = *lines[i];
        EXPECT_EQ((std::vector<double>{
                      line.getStartPoint_gunit()->getX(), line.getStartPoint_gunit()->getY(),
                      line.getEndPoint_gunit()->getX(), line.getEndPoint_gunit()->getY()}),
                  expected[i].points);
        EXPECT_EQ(line.getZIndex(), expected[i].z);
        EXPECT_EQ(line.getDashLength_gunit(), 3.0);
        EXPECT_EQ(line.getDashSpace_gunit(), 1.0);
        EXPECT_EQ(argbOf(line.getStroke()), (std::vector<int>{255, 255, 255, 255}));
        std::vector<std::vector<double>> gaps;
        for (const auto& gap : line.getExcludeAreas_gunit()->getExcludeRects()) {
            gaps.push_back({gap->getLeft(), gap->getTop(), gap->getWidth(), gap->getHeight()});
        }
        EXPECT_EQ(gaps, expected[i].gaps);
    }
}

TEST_F(TrimDrawFactoryTest, GuideHandlesSitOnTheCrossingsAndOnlyTheHighlightedOneIsGreen) {
    // A handle is centred on its crossing: (30, 20) less 8 both ways gives {22, 12, 16, 16}.
    const std::map<GuidePosition, std::vector<double>> squares{
        {GuidePosition::UpperLeft, {22, 12, 16, 16}},
        {GuidePosition::UpperRight, {52, 12, 16, 16}},
        {GuidePosition::LowerRight, {52, 32, 16, 16}},
        {GuidePosition::LowerLeft, {22, 32, 16, 16}},
    };
    // The lower-left handle is stacked before the lower-right one, so these numbers do not follow
    // the clockwise order of the squares above.
    const std::map<GuidePosition, int> zOrders{{GuidePosition::UpperLeft, 7},
                                               {GuidePosition::UpperRight, 8},
                                               {GuidePosition::LowerLeft, 9},
                                               {GuidePosition::LowerRight, 10}};
    // With None no position matches and four white handles are expected; with LowerRight exactly
    // one turns green.
    for (const GuidePosition highlighted : {GuidePosition::None, GuidePosition::LowerRight}) {
        SCOPED_TRACE(static_cast<int>(highlighted));
        const auto handles =
            TrimDrawFactory::createGuideRect(RectDouble(0, 0, 90, 60), highlighted);
        ASSERT_EQ(handles.size(), 4u);
        for (const auto& [position, handle] : handles) {
            EXPECT_EQ(rectOf(*handle), squares.at(position));
            EXPECT_EQ(handle->getZIndex(), zOrders.at(position));
            // Unlike the knobs, a handle has no fill colour at all, not even a transparent one.
            EXPECT_EQ(handle->getFill(), nullptr);
            const bool green = position == highlighted;
            EXPECT_EQ(argbOf(handle->getStroke()), green ? (std::vector<int>{255, 0, 255, 0})
                                                         : (std::vector<int>{255, 255, 255, 255}));
        }
    }
}

} // namespace
} // namespace qmk::view_model::imageedittest
