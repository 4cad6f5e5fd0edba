// Inscribed rectangles, intersections and the affine transform.
#include "qmk/common/AffineTransform.h"
#include "qmk/common/AffineTransformFactory.h"
#include "qmk/common/AffineUtils.h"
#include "qmk/common/NestingDefines.h"
#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/RectUtil.h"

#include <gtest/gtest.h>

#include <string>

using qmk::common::AffineMatrix;
using qmk::common::AffineTransform;
using qmk::common::AffineTransformRotateType;
using qmk::common::PointValue;
using qmk::common::RectUtil;
using qmk::common::RectValue;
using qmk::model::Point;
using qmk::model::PointDouble;
using qmk::model::Rect;
using qmk::model::RectDouble;

namespace {

// Checks geometry on plain numbers: RectUtil first, then AffineTransform mapping and inverting
// points and rectangles, then the AffineUtils functions, which must give the same answers as the
// transform. A transform holds a matrix and a separate turn type, and the type given here is not
// derived from the matrix. The caller therefore has to follow up with the rotate() that fits the
// type, and then with translate(). Results of a rotation are compared within a tolerance, while
// results that doubles hold exactly are mostly compared for equality.
AffineTransform identity(AffineTransformRotateType type = AffineTransformRotateType::Rotate0) {
    return AffineTransform(1, 0, 0, 1, 0, 0, type);
}

// Compares the four values one by one, so a failure names the one that is off. It is reported at
// these lines, not at the calling test.
void expectNear(const RectDouble& r, double left, double top, double width, double height) {
    EXPECT_NEAR(r.getLeft(), left, 1e-9);
    EXPECT_NEAR(r.getTop(), top, 1e-9);
    EXPECT_NEAR(r.getWidth(), width, 1e-9);
    EXPECT_NEAR(r.getHeight(), height, 1e-9);
}

TEST(RectUtil, InscribesCentredAlongTheFreeAxis) {
    // The shape gives only its proportions, and the largest fit is centred. A square in 400 x 300
    // becomes 300 x 300 with left (400 - 300) / 2 = 50. Integer halves go up: 51 / 2 = 25.5
    // becomes 26, and in the last row 20 + 12.5 becomes 33.
    const struct {
        Rect container;
        Rect shape;
        Rect expected;
    } cases[] = {
        {Rect(0, 0, 400, 300), Rect(0, 0, 10, 10), Rect(50, 0, 300, 300)},
        {Rect(0, 0, 300, 400), Rect(0, 0, 10, 10), Rect(0, 50, 300, 300)},
        {Rect(0, 0, 101, 50), Rect(0, 0, 1, 1), Rect(26, 0, 50, 50)},
        {Rect(10, 20, 100, 100), Rect(0, 0, 400, 300), Rect(10, 33, 100, 75)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectUtil::calcInscribedRect(c.container, c.shape), c.expected)
            << c.container.getWidth() << "x" << c.container.getHeight();
    }
    // The same 101 x 50 case in doubles keeps the half.
    EXPECT_EQ(RectUtil::calcInscribedRect(RectDouble(0, 0, 101, 50), RectDouble(0, 0, 1, 1)),
              RectDouble(25.5, 0, 50, 50));
}

TEST(RectUtil, IntersectsEmptinessAndValidity) {
    // Touching edges still intersect: the result has no width but keeps its place at x = 10 and
    // its height of 5.
    EXPECT_EQ(RectUtil::getIntersect(Rect(0, 0, 10, 10), Rect(10, 0, 5, 5)), Rect(10, 0, 0, 5));
    // Rectangles with a gap between them give the default rectangle, without a trace of their
    // positions.
    EXPECT_EQ(RectUtil::getIntersect(Rect(0, 0, 10, 10), Rect(20, 20, 5, 5)), Rect());
    EXPECT_EQ(RectUtil::getIntersect(RectDouble(0, 0, 10, 10), RectDouble(2.5, 2.5, 10, 1)),
              RectDouble(2.5, 2.5, 7.5, 1));
    EXPECT_TRUE(RectUtil::isEmpty(Rect()));
    // One zero dimension does not make a rectangle empty.
    EXPECT_FALSE(RectUtil::isEmpty(Rect(0, 0, 0, 1)));
    EXPECT_TRUE(RectUtil::isEmpty(RectDouble()));
    // Validity is about negative sizes; a size of zero is valid.
    EXPECT_FALSE(RectUtil::isValid(RectDouble(0, 0, -1, 0)));
    EXPECT_TRUE(RectUtil::isValid(RectDouble(0, 0, 0, 0)));
}

TEST(AffineTransform, TheModelToPointsTransformMapsAnInchTo72) {
    auto t = qmk::model::AffineTransformFactory::create100mmToGunitConvertUnit();
    // Model units are hundredths of a millimetre, 2540 to the inch, and points are 72 to the inch.
    // The factor is their quotient, so 2540 maps to 72 and 5080 to 144.
    EXPECT_DOUBLE_EQ(t->getM11(), 72.0 / 2540.0);
    EXPECT_DOUBLE_EQ(t->getM22(), 72.0 / 2540.0);
    EXPECT_EQ(t->getM12(), 0.0);
    EXPECT_EQ(t->getOffsetX(), 0.0);
    const PointDouble p = t->convertPoint(Point(2540, 5080));
    EXPECT_NEAR(p.getX(), 72.0, 1e-12);
    EXPECT_NEAR(p.getY(), 144.0, 1e-12);
}

TEST(AffineTransform, IdentityMapsEverythingToItselfBothWays) {
    const AffineTransform t = identity();
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(t.convertRect(RectValue<int32_t>{1, 2, 3, 4}), (RectValue<double>{1, 2, 3, 4}));
    expectNear(t.convertRect(Rect(-1, 2, 3, 4)), -1, 2, 3, 4);
    Rect back;
    // Inverting into an integer rectangle rounds to the nearest unit: left 1.5 becomes 2 and top
    // 2.4 becomes 2.
    EXPECT_TRUE(t.invertRect(RectDouble(1.5, 2.4, 3, 4), back));
    EXPECT_EQ(back, Rect(2, 2, 3, 4));
    Point p;
    // Halves go away from zero on both sides: -2.5 becomes -3 and 2.5 becomes 3.
    EXPECT_TRUE(t.invertPoint(PointDouble(-2.5, 2.5), p));
    EXPECT_EQ(p, Point(-3, 3));
}

// A rectangle (l, t, w, h) on a W x H paper turned with the page.
TEST(AffineTransform, TurnsRectanglesWithThePageByQuarterTurns) {
    // With these numbers the 90 degree row expects left 2000 - 20 - 400 = 1580, top 10 and size
    // 400 x 300. Four different values for l, t, w and h make a mixed-up edge show.
    const double W = 1000, H = 2000, l = 10, t = 20, w = 300, h = 400;
    // A turn about the origin moves the page to negative coordinates; dx and dy bring it back. At
    // 90 degrees (x, y) goes to (-y, x), so x has to move by the page height H.
    const struct {
        double degrees;
        AffineTransformRotateType type;
        double dx, dy;
        RectDouble expected;
    } cases[] = {
        {90, AffineTransformRotateType::Rotate90, H, 0, RectDouble(H - t - h, l, h, w)},
        {180, AffineTransformRotateType::Rotate180, W, H, RectDouble(W - l - w, H - t - h, w, h)},
        {270, AffineTransformRotateType::Rotate270, 0, W, RectDouble(t, W - l - w, h, w)},
    };
    for (const auto& c : cases) {
        // The type has to match the degrees given to rotate(), because convertRect() uses it to
        // choose the corner that becomes the top left.
        AffineTransform transform = identity(c.type);
        transform.rotate(c.degrees);
        transform.translate(c.dx, c.dy);
        const RectDouble mapped = transform.convertRect(RectDouble(l, t, w, h));
        expectNear(mapped, c.expected.getLeft(), c.expected.getTop(), c.expected.getWidth(),
                   c.expected.getHeight());
        RectDouble back;
        // Going back must also swap width and height again for the 90 and 270 degree rows.
        EXPECT_TRUE(transform.invertRect(mapped, back));
        expectNear(back, l, t, w, h);
    }
}

TEST(AffineTransform, NegativeScaleStillGivesAPositiveSize) {
    AffineTransform t = identity();
    t.scale(-2, 3, false);
    // The position is the image of the rectangle's own top-left corner, 1 * -2 = -2 and 1 * 3 = 3.
    // Only the size loses its sign: 10 * -2 gives a width of 20.
    expectNear(t.convertRect(RectDouble(1, 1, 10, 10)), -2, 3, 20, 30);
    // With the last argument true the offsets are scaled as well: 5 * 2 = 10 and 7 * 3 = 21.
    AffineTransform withOffset(1, 0, 0, 1, 5, 7, AffineTransformRotateType::Rotate0);
    withOffset.scale(2, 3, true);
    EXPECT_EQ(withOffset.getOffsetX(), 10);
    EXPECT_EQ(withOffset.getOffsetY(), 21);
}

TEST(AffineTransform, TranslatesOnlyForTheFourQuarterTurns) {
    AffineTransform scaled(2, 0, 0, 3, 1, 1, AffineTransformRotateType::Rotate0);
    // The movement is multiplied by the scale before it is added: 1 + 2 * 10 = 21 and 1 + 3 * 10 =
    // 31.
    scaled.translate(10, 10);
    EXPECT_EQ(scaled.getOffsetX(), 21);
    EXPECT_EQ(scaled.getOffsetY(), 31);
    PointDouble back;
    // The inverse takes the offset off first and then divides: (41 - 21) / 2 = 10 and (61 - 31) /
    // 3 = 10.
    EXPECT_TRUE(scaled.invertPoint(PointDouble(41, 61), back));
    EXPECT_NEAR(back.getX(), 10, 1e-12);
    EXPECT_NEAR(back.getY(), 10, 1e-12);
    // A value outside the four quarter turns makes translate() leave the offsets alone.
    AffineTransform unknown = identity(static_cast<AffineTransformRotateType>(5));
    unknown.translate(10, 10);
    EXPECT_EQ(unknown.getOffsetX(), 0);
    EXPECT_EQ(unknown.getOffsetY(), 0);
}

TEST(AffineTransform, ASingularMatrixCannotBeInverted) {
    const AffineTransform t(0, 0, 0, 0, 1, 1, AffineTransformRotateType::Rotate0);
    // The outputs start with values of their own, so the checks show that a failed inversion does
    // not write to them.
    Point p(4, 5);
    EXPECT_FALSE(t.invertPoint(PointDouble(1, 1), p));
    EXPECT_EQ(p, Point(4, 5));
    RectDouble r(1, 2, 3, 4);
    EXPECT_FALSE(t.invertRect(RectDouble(0, 0, 1, 1), r));
    EXPECT_EQ(r, RectDouble(1, 2, 3, 4));
}

TEST(AffineUtils, TheThreeRectangleFormsAgreeForEveryTurn) {
    // A quarter turn (x, y) -> (-y, x) moved right, and a mirrored scale.
    const AffineMatrix turn{0, 1, -1, 0, 100, 0};
    const AffineMatrix mirrored{-2, 0, 0, -3, 50, 60};
    const RectValue<double> rect{10, 20, 30, 40};
    for (const AffineMatrix& m : {turn, mirrored}) {
        // p1 is the image of the corner (10, 20), and p2 that of the opposite corner (10 + 30, 20
        // + 40).
        const PointValue<double> p1 = m.mapPoint(10, 20);
        const PointValue<double> p2 = m.mapPoint(40, 60);
        // The type alone decides which image corner supplies left and top; the coordinates are not
        // sorted. An unknown type such as 7 is treated like Rotate0.
        const struct {
            AffineTransformRotateType type;
            double left;
            double top;
        } cases[] = {
            {AffineTransformRotateType::Rotate0, p1.x, p1.y},
            {AffineTransformRotateType::Rotate90, p2.x, p1.y},
            {AffineTransformRotateType::Rotate180, p2.x, p2.y},
            {AffineTransformRotateType::Rotate270, p1.x, p2.y},
            {static_cast<AffineTransformRotateType>(7), p1.x, p1.y},
        };
        for (const auto& c : cases) {
            // The forms take a rectangle, a pair of points or four numbers. In the pair, the
            // second point holds width and height, not the opposite corner.
            const RectValue<double> a = qmk::common::AffineUtils::convertRect(m, rect, c.type);
            const RectValue<double> b = qmk::common::AffineUtils::convertRect(
                m, PointValue<double>{10, 20}, PointValue<double>{30, 40}, c.type);
            const RectValue<double> d =
                qmk::common::AffineUtils::convertRect(m, 10, 20, 30, 40, c.type);
            EXPECT_EQ(a, b);
            EXPECT_EQ(a, d);
            EXPECT_DOUBLE_EQ(a.left, c.left);
            EXPECT_DOUBLE_EQ(a.top, c.top);
            // Sizes stay positive even where the type does not fit the matrix or the scale is
            // negative.
            EXPECT_GT(a.width, 0);
            EXPECT_GT(a.height, 0);
            // The transform's members give the same answer.
            const AffineTransform t(m.m11, m.m12, m.m21, m.m22, m.offsetX, m.offsetY, c.type);
            EXPECT_EQ(t.convertRect(RectValue<int32_t>{10, 20, 30, 40}), a);
        }
    }
    // The corners map to (80, 10) and (40, 40). Rotate90 takes left from the second and top from
    // the first, and the 30 x 40 size becomes 40 x 30.
    const RectValue<double> turned =
        qmk::common::AffineUtils::convertRect(turn, rect, AffineTransformRotateType::Rotate90);
    EXPECT_EQ(turned, (RectValue<double>{100 - 60, 10, 40, 30}));
    // The scales of -2 and -3 turn 30 x 40 into 60 x 120.
    const RectValue<double> flipped =
        qmk::common::AffineUtils::convertRect(mirrored, rect, AffineTransformRotateType::Rotate0);
    EXPECT_DOUBLE_EQ(flipped.width, 60);
    EXPECT_DOUBLE_EQ(flipped.height, 120);
}

TEST(NestingDefines, NameTheNestingPaperAndLayout) {
    // Building a std::string makes the macro compare characters, not addresses.
    EXPECT_EQ(std::string(qmk::common::NESTING_PAPERID), "NestingPaperID");
    EXPECT_EQ(std::string(qmk::common::NESTING_PAPERNAME), "NestingPaperName");
    EXPECT_EQ(std::string(qmk::common::NESTING_LAYOUTNAME), "Nesting");
}

} // namespace
