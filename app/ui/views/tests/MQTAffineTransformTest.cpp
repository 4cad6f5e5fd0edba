// The transform helpers on QTransform.
#include "qmk/ui/views/MQTAffineTransform.h"
#include "qmk/common/AffineTransform.h"

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

// Checks helpers that build and change a QTransform, mostly by mapping points through the result,
// so the expected values are plain positions. One helper makes a new transform from a value; the
// other two change the given transform in place. A translation acts before what the transform
// already does, while a scaling can act before or after the translation it holds.
TEST(MQTAffineTransform, MakesTheTransformOfTheValuesSixNumbers) {
    const common::AffineTransform value(2, 0, 0, 2, 10, 20,
                                        common::AffineTransformRotateType::Rotate0);
    const QTransform transform = MQTAffineTransform::transformWithViewModel(value);
    EXPECT_EQ(transform.map(QPointF(1, 1)), QPointF(12, 22));
    // m12 and m21 in the print drawing's places.
    const common::AffineTransform skew(1, 3, 5, 1, 0, 0,
                                       common::AffineTransformRotateType::Rotate0);
    // x is 1*1 + 5*1 = 6 and y is 3*1 + 1*1 = 4; with the two skew numbers swapped the point would
    // be (4, 6).
    EXPECT_EQ(MQTAffineTransform::transformWithViewModel(skew).map(QPointF(1, 1)), QPointF(6, 4));
}

TEST(MQTAffineTransform, TranslatesByTheOffsetTurnedByTheQuarterTurnIndex) {
    struct Case {
        int angle;
        QPointF translation;
    };
    // Index 1 gives (y, -x) and index 3 gives (-y, x); an index outside 0 to 3 leaves the
    // transform as it is.
    const Case cases[] = {
        {0, {5, 7}}, {1, {7, -5}}, {2, {-5, -7}}, {3, {-7, 5}}, {4, {0, 0}}, {-1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        QTransform transform;
        MQTAffineTransform::translateBy(transform, 5, 7, c.angle);
        EXPECT_EQ(transform.map(QPointF(0, 0)), c.translation);
    }
}

TEST(MQTAffineTransform, TranslatesInTheTransformsOwnCoordinates) {
    QTransform transform(2, 0, 0, 3, 1, 1);
    MQTAffineTransform::translateBy(transform, 5, 7, 0);
    // The offset is scaled before the held translation is added: 5*2 + 1 = 11 and 7*3 + 1 = 22.
    EXPECT_EQ(transform.map(QPointF(0, 0)), QPointF(11, 22));
}

TEST(MQTAffineTransform, ScalesTheTranslationOnlyWhenAskedTo) {
    QTransform kept = QTransform::fromTranslate(10, 20);
    MQTAffineTransform::scaleBy(kept, 2, 3, false);
    EXPECT_EQ(kept.dx(), 10);
    EXPECT_EQ(kept.dy(), 20);
    EXPECT_EQ(kept.map(QPointF(1, 1)), QPointF(12, 23));

    QTransform scaled = QTransform::fromTranslate(10, 20);
    MQTAffineTransform::scaleBy(scaled, 2, 3, true);
    EXPECT_EQ(scaled.dx(), 20);
    EXPECT_EQ(scaled.dy(), 60);
    // The scaling comes last here: (1 + 10)*2 = 22 and (1 + 20)*3 = 63.
    EXPECT_EQ(scaled.map(QPointF(1, 1)), QPointF(22, 63));
}

} // namespace
} // namespace qmk::ui
