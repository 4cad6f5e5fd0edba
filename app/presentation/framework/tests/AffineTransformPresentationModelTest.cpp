// The affine transform presentation model: corner and edge knobs through
// the quarter turns, what rotate, scale and translate tell the user
// interface, the copying create, and inverting points and rectangles,
// also of a matrix without an inverse.
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RectDouble.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using common::AffineTransformRotateType;
using model::CornerEdge;
using presentationtest::PresentationTest;
using TransformNames = std::vector<std::string>;
using AffineTransformPresentation = PresentationTest;

TEST_F(AffineTransformPresentation, CornerAndEdgeKnobsTurnWithTheRotateType) {
    const auto transform = AffineTransformPresentationModel::create();
    const auto p = transform->convertPoint({3, 4});
    EXPECT_EQ(p.x, 3.0);
    EXPECT_EQ(p.y, 4.0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(transform->invertCornerEdge(static_cast<CornerEdge>(i)),
                  static_cast<CornerEdge>(i));
    }

    transform->setRotate(AffineTransformRotateType::Rotate90);
    EXPECT_EQ(transform->invertCornerEdge(CornerEdge::TopLeft), CornerEdge::BottomLeft);
    EXPECT_EQ(transform->invertCornerEdge(CornerEdge::Top), CornerEdge::Left);
    EXPECT_EQ(transform->convertCornerEdge(CornerEdge::Top), CornerEdge::Right);

    for (int rotate = 0; rotate < 4; ++rotate) {
        transform->setRotate(static_cast<AffineTransformRotateType>(rotate));
        for (int i = 0; i < 8; ++i) {
            const auto knob = static_cast<CornerEdge>(i);
            EXPECT_EQ(transform->convertCornerEdge(transform->invertCornerEdge(knob)), knob)
                << "rotate " << rotate << " knob " << i;
        }
    }
    // Corners stay corners and edges edges.
    transform->setRotate(AffineTransformRotateType::Rotate270);
    EXPECT_EQ(transform->invertCornerEdge(CornerEdge::Left), CornerEdge::Top);
    EXPECT_EQ(transform->invertCornerEdge(CornerEdge::BottomRight), CornerEdge::BottomLeft);
}

TEST_F(AffineTransformPresentation, ModifiersTellTheUserInterfaceOfEachChangedValueInOrder) {
    const auto transform = AffineTransformPresentationModel::create();
    transform->setOffsetX(10);
    transform->setOffsetY(20);
    harness.clearCalls();
    transform->scale(2, 3);
    EXPECT_EQ(transform->getM11(), 2.0);
    EXPECT_EQ(transform->getM22(), 3.0);
    EXPECT_EQ(transform->getOffsetX(), 20.0);
    EXPECT_EQ(transform->getOffsetY(), 60.0);
    EXPECT_EQ(harness.callsOf(*transform),
              (TransformNames{"M11Changed", "M22Changed", "OffsetXChanged", "OffsetYChanged"}));

    harness.clearCalls();
    transform->translate(0, 0);
    EXPECT_TRUE(harness.callsOf(*transform).empty());
    transform->translate(5, 0);
    EXPECT_EQ(harness.callsOf(*transform), (TransformNames{"OffsetXChanged"}));

    harness.clearCalls();
    transform->setRotate(AffineTransformRotateType::Rotate0);
    EXPECT_TRUE(harness.callsOf(*transform).empty());
    // The view model's write of the stored value calls no callback.
    transform->setFromViewModelOffsetX(transform->getOffsetX());
    EXPECT_TRUE(harness.callsOf(*transform).empty());

    harness.clearCalls();
    const auto identity =
        AffineTransformPresentationModel::create(*AffineTransformPresentationModel::create());
    EXPECT_EQ(harness.callsOf(*identity), (TransformNames{"Constructed"}));
    const auto copy = AffineTransformPresentationModel::create(*transform);
    EXPECT_EQ(harness.callsOf(*copy), (TransformNames{"Constructed", "M11Changed", "M22Changed",
                                                      "OffsetXChanged", "OffsetYChanged"}));
    EXPECT_EQ(copy->getOffsetX(), transform->getOffsetX());
}

TEST_F(AffineTransformPresentation, InvertingRoundsHalvesAwayFromZeroAndASingularMatrixGivesZeros) {
    const auto transform = AffineTransformPresentationModel::create();
    transform->setM11(2);
    transform->setM22(2);
    model::Point point(7, 7);
    EXPECT_TRUE(transform->invertPoint(model::PointDouble(5, -5), point));
    EXPECT_EQ(point.getX(), 3);
    EXPECT_EQ(point.getY(), -3);
    model::PointDouble exact;
    EXPECT_TRUE(transform->invertPoint(model::PointDouble(5, -5), exact));
    EXPECT_EQ(exact.getX(), 2.5);
    EXPECT_EQ(exact.getY(), -2.5);
    model::Rect rect;
    EXPECT_TRUE(transform->invertRect(model::RectDouble(10, 20, 30, 40), rect));
    EXPECT_EQ(rect, model::Rect(5, 10, 15, 20));

    // A matrix without an inverse still answers true, with zeros.
    const auto singular = AffineTransformPresentationModel::create();
    singular->setM11(1);
    singular->setM12(2);
    singular->setM21(2);
    singular->setM22(4);
    model::Rect intRect(1, 2, 3, 4);
    model::RectDouble doubleRect(1, 2, 3, 4);
    model::Point intPoint(1, 2);
    model::PointDouble doublePoint(1, 2);
    EXPECT_TRUE(singular->invertRect(model::RectDouble(10, 20, 30, 40), intRect));
    EXPECT_TRUE(singular->invertRect(model::RectDouble(10, 20, 30, 40), doubleRect));
    EXPECT_TRUE(singular->invertPoint(model::PointDouble(10, 20), intPoint));
    EXPECT_TRUE(singular->invertPoint(model::PointDouble(10, 20), doublePoint));
    EXPECT_EQ(intRect, model::Rect(0, 0, 0, 0));
    EXPECT_EQ(doubleRect, model::RectDouble(0, 0, 0, 0));
    EXPECT_EQ(intPoint, model::Point(0, 0));
    EXPECT_EQ(doublePoint.getX(), 0.0);
    EXPECT_EQ(doublePoint.getY(), 0.0);

    // Converting takes the rectangle's origin from the corner the turn names.
    const auto turned = AffineTransformPresentationModel::create();
    turned->setM11(0);
    turned->setM12(1);
    turned->setM21(-1);
    turned->setM22(0);
    turned->setRotate(AffineTransformRotateType::Rotate90);
    const auto view = turned->convertRect(common::RectValue<int32_t>{0, 0, 100, 50});
    EXPECT_EQ(view.left, -50.0);
    EXPECT_EQ(view.top, 0.0);
    EXPECT_EQ(view.width, 50.0);
    EXPECT_EQ(view.height, 100.0);
}

} // namespace
} // namespace qmk::view_model
