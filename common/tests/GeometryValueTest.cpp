// The observable integer and double geometry values.
#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Margin.h"
#include "qmk/common/MarginDouble.h"
#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/Range.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/Size.h"
#include "qmk/common/SizeDouble.h"
#include "qmk/common/SizeRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace qmk::model;

namespace {

// Checks the integer and double value classes for two things: the numbers they compute and the
// changes they announce. GeometryHeard records property ids in the order they arrive, so a
// comparison covers both which properties were announced and in what order. A test registers it
// with addObserver(), makes the change, compares the ids and removes it again. The removal matters
// because the recorder is declared after the object it listens to, so it is destroyed first.
struct GeometryHeard : Observer {
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
};

// Compares through the getters, so a failure names the value that differs.
void expectRect(const Rect& r, int32_t left, int32_t top, int32_t width, int32_t height) {
    EXPECT_EQ(r.getLeft(), left);
    EXPECT_EQ(r.getTop(), top);
    EXPECT_EQ(r.getWidth(), width);
    EXPECT_EQ(r.getHeight(), height);
}

TEST(Rect, EdgesTouchingCountAsIntersectingAndContained) {
    const Rect dot(10, 10, 0, 0);
    // The dot has no size and lies on the left edge x = 10, which is enough. With the edge at 11
    // there is a gap.
    EXPECT_TRUE(dot.getIntersect(Rect(10, 0, 5, 20)));
    EXPECT_TRUE(Rect(0, 0, 10, 10).containsRect(dot));
    EXPECT_FALSE(dot.getIntersect(Rect(11, 0, 5, 20)));
    const Rect r(0, 0, 10, 20);
    EXPECT_TRUE(r.containsPoint(Point(10, 20)));
    EXPECT_FALSE(r.containsPoint(Point(11, 20)));
    // Here touching is not enough: rows 0 to 20 meet a rectangle that starts at 19, but not one
    // that starts at 20.
    EXPECT_TRUE(r.getIntersectInRow(Rect(0, 19, 1, 1)));
    EXPECT_FALSE(r.getIntersectInRow(Rect(0, 20, 1, 1)));
}

TEST(Rect, HalvesTruncateTowardZero) {
    // The centre stays while the sides swap: left is (3 - 1) / 2 = 1 and top is (1 - 3) / 2 = -1.
    expectRect(Rect(0, 0, 3, 1).rotate90DegreeByCenter(), 1, -1, 1, 3);
    // -3 / 2 truncates to -1, so x is -5 - 1 = -6; flooring would give -7.
    EXPECT_EQ(Rect(-5, 0, -3, 0).centerPoint(), Point(-6, 0));
    // Half of 5 truncates to 2, so left and top are 10 - 2 = 8.
    expectRect(Rect(0, 0, 5, 5).moveCenterToPoint(Point(10, 10)), 8, 8, 5, 5);
    // The new size is centred in the old one: (10 - 3) / 2 and (10 - 4) / 2 are both 3.
    expectRect(Rect(0, 0, 10, 10).createWithCenterOfSize(Size(3, 4)), 3, 3, 3, 4);
}

TEST(Rect, MarginIsMeasuredAgainstTheOuterSizeOnly) {
    // The outer position 5000 plays no part. Right is 1000 - 100 - 300 = 600 and bottom is 1000 -
    // 200 - 400 = 400.
    const Margin m = Rect(100, 200, 300, 400).getMargin(Rect(5000, 5000, 1000, 1000));
    EXPECT_EQ(m.getLeft(), 100);
    EXPECT_EQ(m.getTop(), 200);
    EXPECT_EQ(m.getRight(), 600);
    EXPECT_EQ(m.getBottom(), 400);
}

TEST(Rect, CreatesFromDoublesByRoundingOrFlooring) {
    // Rounding sends halves away from zero, so -1.5 becomes -2 and 2.5 becomes 3.
    expectRect(*Rect::create(1.5, -1.5, 2.5, -2.5, true), 2, -2, 3, -3);
    // Flooring goes toward minus infinity, so the negative values match the rounded ones while 1.5
    // becomes 1 and 2.5 becomes 2.
    expectRect(*Rect::create(1.5, -1.5, 2.5, -2.5, false), 1, -2, 2, -3);
    // Out-of-range numbers saturate instead of being undefined.
    expectRect(*Rect::create(1e12, -1e12, std::nan(""), 0.0, true), 2147483647, -2147483647 - 1, 0,
               0);
}

TEST(Rect, MultiplyTruncatesAndGoesThroughTheSetters) {
    auto r = Rect::create(3, 3, 3, 3);
    GeometryHeard heard;
    r->addObserver(&heard);
    r->multiply(0.5, 0.5);
    // 3 * 0.5 = 1.5 is cut to 1, not rounded to 2.
    expectRect(*r, 1, 1, 1, 1);
    // One announcement per property shows that each value went through its setter, in this order.
    EXPECT_EQ(heard.ids, (std::vector<PropertyId>{pid::Rect_Left, pid::Rect_Top, pid::Rect_Width,
                                                  pid::Rect_Height}));
    r->removeObserver(&heard);
}

TEST(Rect, AssignmentAnnouncesOnlyChangedValuesAndCopyTakesNoObservers) {
    auto r = Rect::create(1, 2, 3, 4);
    GeometryHeard heard;
    r->addObserver(&heard);
    *r = Rect(1, 9, 3, 8);
    // Left and width are the same in both rectangles and stay silent.
    EXPECT_EQ(heard.ids, (std::vector<PropertyId>{pid::Rect_Top, pid::Rect_Height}));
    *r = *r;
    // Assigning an object to itself changes no value, so the count stays at two.
    EXPECT_EQ(heard.ids.size(), 2u);
    const Rect copy(*r);
    // A copy that took over the observers would report its own changes to listeners of the
    // original.
    EXPECT_EQ(copy.observerCount(), 0u);
    EXPECT_EQ(copy, *r);
    r->removeObserver(&heard);
}

TEST(Rect, UnionLimitAndInscribed) {
    // A rectangle without size still counts with its position, so the union reaches from the
    // origin to 10 + 5 = 15.
    expectRect(Rect(0, 0, 0, 0).getUnionRect(Rect(10, 10, 5, 5)), 0, 0, 15, 15);
    // The first argument holds the lower bounds and the second the upper ones, for each value on
    // its own: left -5 rises to 0, top 50 falls to 40, width 1 rises to 254 and height 900 falls
    // to 500.
    const Rect limited =
        Rect(-5, 50, 1, 900).limitRect(Rect(0, 0, 254, 254), Rect(40, 40, 500, 500));
    expectRect(limited, 0, 40, 254, 500);
    expectRect(Rect(0, 0, 400, 300).getInscribed(Rect(0, 0, 1, 1)), 50, 0, 300, 300);
    EXPECT_DOUBLE_EQ(Rect(0, 0, 3, 2).getAspectRatio(), 1.5);
    // A height of zero gives the ratio 0 instead of a division by zero.
    EXPECT_EQ(Rect(0, 0, 3, 0).getAspectRatio(), 0.0);
    EXPECT_TRUE(Rect().isEmpty());
    EXPECT_FALSE(Rect(0, 0, 0, 1).isEmpty());
    // hasSize() needs both dimensions, so a rectangle can be neither empty nor have a size.
    EXPECT_FALSE(Rect(0, 0, 0, 1).hasSize());
}

TEST(Rect, SortsWidestFirstAndIgnoresNull) {
    std::vector<std::shared_ptr<Rect>> rects{Rect::create(0, 0, 5, 1), Rect::create(0, 0, 9, 1),
                                             Rect::create(0, 0, 7, 1)};
    std::sort(rects.begin(), rects.end(), Rect::sortDescriptorWidthDesc);
    EXPECT_EQ(rects[0]->getWidth(), 9);
    EXPECT_EQ(rects[2]->getWidth(), 5);
    // A null pointer is never sorted before a rectangle and is not dereferenced.
    EXPECT_FALSE(Rect::sortDescriptorWidthDesc(nullptr, rects[0]));
}

TEST(Point, NormalizesToMaxWhenBoundsCrossAndSwapAnnouncesBoth) {
    const Point min(10, 10);
    const Point max(0, 0);
    // The upper bound is applied last. With the bounds crossed, -5 is raised to 10 and then cut to
    // 0, so each point ends at max.
    for (const Point& p : {Point(-5, 5), Point(5, 20), Point(30, -30)}) {
        EXPECT_EQ(p.normalizePoint(min, max), Point(0, 0));
    }
    auto p = Point::create(1, 2);
    GeometryHeard heard;
    p->addObserver(&heard);
    p->swap();
    EXPECT_EQ(*p, Point(2, 1));
    // Point::swap() announces both coordinates, unlike Size::swap() in the next test.
    EXPECT_EQ(heard.ids, (std::vector<PropertyId>{pid::Point_X, pid::Point_Y}));
    p->removeObserver(&heard);
    EXPECT_EQ(p->clone()->getValue(), (qmk::common::PointValue<int32_t>{2, 1}));
}

TEST(Size, SwapInPlaceIsSilent) {
    auto s = Size::create(3, 4);
    GeometryHeard heard;
    s->addObserver(&heard);
    s->swap();
    EXPECT_EQ(*s, Size(4, 3));
    // Observers hear nothing of the new size, so code that needs to know must be told in another
    // way.
    EXPECT_TRUE(heard.ids.empty());
    s->removeObserver(&heard);
    // The static form leaves its argument alone and returns a swapped copy.
    EXPECT_EQ(Size::swap(*s), Size(3, 4));
    EXPECT_EQ(*Size::create(ImageSize{640, 480}), Size(640, 480));
}

TEST(Size, InscribesAndCircumscribesInWholeUnits) {
    // The size keeps its proportions within the box: 400 x 300 in 100 x 100 gives 100 x 75, and 3
    // x 2 in 5 x 5 gives a height of 5 * 2 / 3, cut to 3. A box of 0 x 0 means no limit and
    // returns the size unchanged, while a single zero side, in size or box, gives 0 x 0.
    const struct {
        Size size;
        Size box;
        Size expected;
    } inscribed[] = {
        {Size(400, 300), Size(100, 100), Size(100, 75)},
        {Size(300, 400), Size(100, 100), Size(75, 100)},
        {Size(400, 300), Size(0, 0), Size(400, 300)},
        {Size(0, 0), Size(100, 100), Size(0, 0)},
        {Size(400, 300), Size(100, 0), Size(0, 0)},
        {Size(400, 0), Size(100, 100), Size(0, 0)},
        {Size(400, 300), Size(0, 100), Size(0, 0)},
        {Size(3, 2), Size(5, 5), Size(5, 3)},
    };
    for (const auto& c : inscribed) {
        EXPECT_EQ(c.size.getInscribedSize(c.box), c.expected)
            << c.size.getWidth() << "x" << c.size.getHeight();
    }
    // The argument is a width to height ratio. At 1.0 the longer side sets both, so the original
    // fits inside; a zero height or ratio gives 0 x 0.
    EXPECT_EQ(Size(400, 300).getCircumscribedSize(1.0), Size(400, 400));
    EXPECT_EQ(Size(300, 400).getCircumscribedSize(1.0), Size(400, 400));
    EXPECT_EQ(Size(400, 0).getCircumscribedSize(1.0), Size(0, 0));
    EXPECT_EQ(Size(400, 300).getCircumscribedSize(0.0), Size(0, 0));
}

TEST(Size, NormalizesAndChecksAgainstBounds) {
    // The minimum comes first and the maximum second; width and height are limited separately.
    EXPECT_EQ(Size(100, 5000).normalizeSize(Size(254, 254), Size(1000, 1000)), Size(254, 1000));
    // Both bounds are inclusive: 254 equals the minimum and 1000 the maximum.
    EXPECT_TRUE(Size(254, 1000).checkSize(Size(254, 254), Size(1000, 1000)));
    EXPECT_FALSE(Size(253, 1000).checkSize(Size(254, 254), Size(1000, 1000)));
}

TEST(Range, KeepsBoundsAsGivenAndSizeRangeSplitsThem) {
    EXPECT_TRUE(Range::create()->isEmpty());
    // Crossed bounds are neither swapped nor rejected, so callers cannot rely on min being below
    // max.
    auto r = Range::create(9, 1);
    EXPECT_EQ(r->getMin(), 9);
    EXPECT_EQ(r->getMax(), 1);
    // The order is minimum and maximum width, then minimum and maximum height.
    const SizeRange range(1, 2, 3, 4);
    EXPECT_EQ(range.minWidth(), 1);
    EXPECT_EQ(range.maxWidth(), 2);
    EXPECT_EQ(range.heightRange().getMin(), 3);
    EXPECT_EQ(range.maxHeight(), 4);
}

TEST(Margin, CreatesThroughTheSettersInEdgeOrder) {
    auto m = Margin::create(1, 2, 3, 4);
    EXPECT_EQ(Margin::create(*m)->getBottom(), 4);
    auto target = Margin::create();
    GeometryHeard heard;
    target->addObserver(&heard);
    target->setRight(7);
    EXPECT_EQ(heard.ids, std::vector<PropertyId>{pid::Margin_Right});
    target->removeObserver(&heard);
}

TEST(RectDouble, IntersectionKeepsTouchingEdges) {
    const RectDouble a(0, 0, 10, 10);
    // The shared edge at x = 10 gives zero width, not the default rectangle that a gap gives
    // below.
    const RectDouble touching = a.getIntersectionRect(RectDouble(10, 0, 5, 5));
    EXPECT_EQ(touching, RectDouble(10, 0, 0, 5));
    EXPECT_EQ(a.getIntersectionRect(RectDouble(11, 0, 5, 5)), RectDouble());
    EXPECT_EQ(a.getIntersectionRect(RectDouble(0, 11, 5, 5)), RectDouble());
    EXPECT_TRUE(RectDouble().isEmpty());
    // A position alone keeps a rectangle from being empty.
    EXPECT_FALSE(RectDouble(1, 0, 0, 0).isEmpty());
    EXPECT_FALSE(RectDouble(0, 0, -0.5, 1).isValid());
    // NaN makes a size invalid just as a negative one does.
    EXPECT_FALSE(RectDouble(0, 0, std::nan(""), 1).isValid());
    // Equality is exact: even 1e-12 makes two rectangles differ.
    EXPECT_NE(RectDouble(0, 0, 1, 1), RectDouble(0, 0, 1 + 1e-12, 1));
}

TEST(RectDouble, SettingNaNIsAlwaysAnnounced) {
    auto r = RectDouble::create();
    // Set before the observer is added, so that the next call replaces NaN with NaN.
    r->setWidth(std::nan(""));
    GeometryHeard heard;
    r->addObserver(&heard);
    r->setWidth(std::nan(""));
    r->setLeft(0.0);
    // NaN does not equal itself, so the setter sees a change each time. Left was already 0.0 and
    // stays silent.
    EXPECT_EQ(heard.ids, std::vector<PropertyId>{pid::RectDouble_Width});
    r->removeObserver(&heard);
    auto copy = RectDouble::create(RectDouble(1, 2, 3, 4));
    EXPECT_EQ(copy->getValue(), (qmk::common::RectValue<double>{1, 2, 3, 4}));
}

TEST(DoubleValues, CreateWithTheirValues) {
    auto p = PointDouble::create(1.5, -2.5);
    EXPECT_EQ(p->getValue(), (qmk::common::PointValue<double>{1.5, -2.5}));
    EXPECT_EQ(PointDouble::create(*p)->getX(), 1.5);
    auto s = SizeDouble::create(3.0, 4.0);
    EXPECT_EQ(s->getHeight(), 4.0);
    // The arguments are left, top, right and bottom, as for Margin.
    auto m = MarginDouble::create(1, 2, 3, 4);
    EXPECT_EQ(m->getTop(), 2.0);
    EXPECT_EQ(m->getBottom(), 4.0);
}

} // namespace
