// The affine transform, the drawing-area information and the item-content
// view models on the framework's real presentation models.
#include "ProbeModels.h"

#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ClipAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/DrawFilterInfoPresentationModel.h"
#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKClipAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using InfoKeyNames = std::vector<std::string>;
using Rect = common::RectValue<double>;

// All classes are installed before a test creates its first presentation model, because that
// creation is what makes the view model. The rectangle's class is needed as well, since the filter
// and clip infos expose their areas as rectangle view models.
class DrawingInfoViewModels : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        QMKRectDoubleViewModel::installCallbacks();
        QMKAffineTransformViewModel::installCallbacks();
        QMKDrawFilterInfoViewModel::installCallbacks();
        QMKClipAreaInfoViewModel::installCallbacks();
        QMKExcludeAreaInfoViewModel::installCallbacks();
        QMKItemContentViewModel::installCallbacks();
    }

    // Looking up the same presentation model again gives the same view model, so tests can compare
    // the returned pointers. T is deduced from the argument, and a caller names only the view
    // model's class.
    template <class V, class T> static std::shared_ptr<V> viewOf(const std::shared_ptr<T>& pm) {
        return QMKViewModelUtils::viewModelFrom<V>(pm);
    }
};

// Pointers to member functions let one test body run over all six matrix values. The set entry
// announces its change, while storeOnly changes the stored value without the view model noticing.
struct MatrixKeyCase {
    const char* key;
    void (AffineTransformPresentationModelBase::*set)(double);
    void (AffineTransformPresentationModelBase::*storeOnly)(double);
    double (AffineTransformPresentationModelBase::*get)() const;
};

TEST_F(DrawingInfoViewModels, EachMatrixKeyFollowsTheTransformAndPushesEachEditOnce) {
    using Base = AffineTransformPresentationModelBase;
    const std::vector<MatrixKeyCase> cases = {
        {"m11", &Base::setM11, &Base::setForSelfM11, &Base::getM11},
        {"m12", &Base::setM12, &Base::setForSelfM12, &Base::getM12},
        {"m21", &Base::setM21, &Base::setForSelfM21, &Base::getM21},
        {"m22", &Base::setM22, &Base::setForSelfM22, &Base::getM22},
        {"offsetX", &Base::setOffsetX, &Base::setForSelfOffsetX, &Base::getOffsetX},
        {"offsetY", &Base::setOffsetY, &Base::setForSelfOffsetY, &Base::getOffsetY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each key gets a fresh transform, so values left by the previous key, NaN among them,
        // cannot affect the next.
        const auto transform = AffineTransformPresentationModel::create();
        const auto vm = viewOf<QMKAffineTransformViewModel>(transform);
        ASSERT_TRUE(vm);
        // The value is read by key name on each call. The cast throws if the key delivers anything
        // but a double, so the type is checked too.
        const auto held = [&] { return std::any_cast<double>(vm->valueForKey(c.key)); };
        EXPECT_EQ(held(), ((*transform).*c.get)());
        // One change is expected to give exactly one "will" and one "did", in that order.
        const InfoKeyNames pair{std::string("will ") + c.key, std::string("did ") + c.key};

        probe::KeyRecorder recorder(*vm);
        ((*transform).*c.set)(2.5);
        EXPECT_EQ(held(), 2.5);
        EXPECT_EQ(recorder.names(), pair);

        recorder.clear();
        // The new value is pushed to the presentation model, yet a single pair is recorded, so the
        // push does not come back as a second announcement.
        EXPECT_TRUE(vm->setValueForKey(c.key, std::any(-0.75)));
        EXPECT_EQ(((*transform).*c.get)(), -0.75);
        EXPECT_EQ(recorder.names(), pair);

        // An equal write pushes nothing: a value stored behind its back stays.
        recorder.clear();
        ((*transform).*c.storeOnly)(9.0);
        // The comparison is made with the view model's own value, which is still -0.75 although
        // the presentation model now holds 9.0.
        vm->setValueForKey(c.key, std::any(-0.75));
        EXPECT_EQ(((*transform).*c.get)(), 9.0);
        EXPECT_TRUE(recorder.names().empty());

        // NaN always counts as a change.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        vm->setValueForKey(c.key, std::any(nan));
        ((*transform).*c.storeOnly)(9.0);
        // NaN is unequal to itself, so this second write passes the equality check and replaces
        // the 9.0 stored in between. Two writes with two names each give the four expected below.
        vm->setValueForKey(c.key, std::any(nan));
        EXPECT_TRUE(std::isnan(((*transform).*c.get)()));
        EXPECT_EQ(recorder.names().size(), 4U);
    }
}

TEST_F(DrawingInfoViewModels, TheQuarterTurnIsReadOnlyAndUntouchedByTheMatrix) {
    const auto transform = AffineTransformPresentationModel::create();
    const auto vm = viewOf<QMKAffineTransformViewModel>(transform);
    const ViewModelKey* key = vm->keys().find("rotate");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->direction, KeyDirection::FromModel);
    // A key that only follows the model refuses the write and reports that by returning false.
    EXPECT_FALSE(vm->setValueForKey("rotate", std::any(int32_t{2})));

    probe::KeyRecorder recorder(*vm);
    transform->setRotate(common::AffineTransformRotateType::Rotate270);
    // The same turn can be read as a number or as the enumeration: Rotate270 is 3.
    EXPECT_EQ(vm->rotate(), 3);
    EXPECT_EQ(vm->rotateType(), common::AffineTransformRotateType::Rotate270);
    EXPECT_EQ(recorder.names(), (InfoKeyNames{"will rotate", "did rotate"}));

    // These values move the matrix away from its defaults, but the turn is a separate setting and
    // is not worked out from them, so it stays at Rotate270.
    vm->setM11(0.0);
    vm->setM12(1.0);
    vm->setOffsetX(4.0);
    EXPECT_EQ(vm->rotateType(), common::AffineTransformRotateType::Rotate270);
    EXPECT_EQ(transform->getRotate(), common::AffineTransformRotateType::Rotate270);
}

TEST_F(DrawingInfoViewModels, RectanglesConvertThroughTheMatrixAndTheQuarterTurn) {
    const auto transform = AffineTransformPresentationModel::create();
    const auto vm = viewOf<QMKAffineTransformViewModel>(transform);
    transform->setOffsetX(5);
    transform->setOffsetY(7);
    const Rect moved{15, 27, 100, 50};
    // With the default matrix only the offsets act: 10 + 5 is 15 and 20 + 7 is 27, while the size
    // is unchanged. The other two overloads must give the same rectangle.
    EXPECT_EQ(vm->convertRect(Rect{10, 20, 100, 50}), moved);
    EXPECT_EQ(
        vm->convertRect(common::PointValue<double>{10, 20}, common::SizeValue<double>{100, 50}),
        moved);
    EXPECT_EQ(vm->convertRect(10, 20, 100, 50), moved);

    // Half a turn: the corner mapped from (x + width, y + height) is the
    // origin, and the size stays positive.
    transform->setM11(-1);
    transform->setM22(-1);
    transform->setOffsetX(200);
    transform->setOffsetY(100);
    transform->setRotate(common::AffineTransformRotateType::Rotate180);
    // The near corner (10, 20) maps to (200 - 10, 100 - 20) = (190, 80) and the far corner (110,
    // 70) to (90, 30). Half a turn takes both coordinates from the far corner.
    EXPECT_EQ(vm->convertRect(10, 20, 100, 50), (Rect{90, 30, 100, 50}));
    // A quarter turn takes x from the far corner and y from the near one.
    transform->setRotate(common::AffineTransformRotateType::Rotate90);
    // From the same two mapped corners this takes x 90 and y 80. Width and height are not
    // exchanged by a quarter turn.
    EXPECT_EQ(vm->convertRect(10, 20, 100, 50), (Rect{90, 80, 100, 50}));
    transform->setRotate(common::AffineTransformRotateType::Rotate270);
    // The opposite quarter turn takes x 190 from the near corner and y 30 from the far one.
    EXPECT_EQ(vm->convertRect(10, 20, 100, 50), (Rect{190, 30, 100, 50}));

    // The matrix is read from the keys at the time of the call.
    const common::AffineTransform platform = vm->toNSAffineTransform();
    EXPECT_EQ(platform.getM11(), -1.0);
    EXPECT_EQ(platform.getM22(), -1.0);
    EXPECT_EQ(platform.getOffsetX(), 200.0);
    EXPECT_EQ(platform.getOffsetY(), 100.0);
    // The turn is not carried into the platform transform: the view model stands at Rotate270 here
    // and the result still says Rotate0.
    EXPECT_EQ(platform.getRotateType(), common::AffineTransformRotateType::Rotate0);
    vm->setM12(0.5);
    // The returned transform is a snapshot. A new call sees the edited 0.5, while the one taken
    // earlier keeps its 0.0.
    EXPECT_EQ(vm->toNSAffineTransform().getM12(), 0.5);
    EXPECT_EQ(platform.getM12(), 0.0);
}

TEST_F(DrawingInfoViewModels, AnOrphanedTransformStoresAndAnnouncesItsMatrix) {
    auto transform = AffineTransformPresentationModel::create();
    const auto vm = viewOf<QMKAffineTransformViewModel>(transform);
    // Releasing the test's pointer destroys the presentation model, as the view model holds no
    // owning reference to it.
    transform.reset();
    ASSERT_EQ(vm->presentationModel(), nullptr);
    probe::KeyRecorder recorder(*vm);
    vm->setOffsetY(3.0);
    EXPECT_EQ(vm->offsetY(), 3.0);
    EXPECT_EQ(recorder.names(), (InfoKeyNames{"will offsetY", "did offsetY"}));
    // Conversion works from the view model's stored values: the default matrix leaves x at 0, and
    // the offset of 3 moves y from 0 to 3.
    EXPECT_EQ(vm->convertRect(0, 0, 1, 1), (Rect{0, 3, 1, 1}));
}

TEST_F(DrawingInfoViewModels, TheAreaInfosAreReadOnlyAndFollowTheirRectangles) {
    const auto area = RectDoublePresentationModel::create(1, 2, 3, 4);
    const auto filter = DrawFilterInfoPresentationModel::create(area, 128);
    const auto filterVm = viewOf<QMKDrawFilterInfoViewModel>(filter);
    // Filter and clip were given the same area, and both must return the one view model that
    // belongs to it, not a wrapper of their own.
    EXPECT_EQ(filterVm->drawAreaRect(), viewOf<QMKRectDoubleViewModel>(area));
    EXPECT_EQ(filterVm->outsideAlpha(), 128);

    const auto clip = ClipAreaInfoPresentationModel::create(area);
    const auto clipVm = viewOf<QMKClipAreaInfoViewModel>(clip);
    EXPECT_EQ(clipVm->clipRect(), viewOf<QMKRectDoubleViewModel>(area));
    EXPECT_EQ(clipVm->clipRect()->NSRectValue(), (Rect{1, 2, 3, 4}));

    // Both pointers are cast to the common base because the elements of a braced list in a loop
    // must share one type.
    for (const QMKObjectViewModel* vm : {static_cast<QMKObjectViewModel*>(filterVm.get()),
                                         static_cast<QMKObjectViewModel*>(clipVm.get())}) {
        for (const auto& key : vm->keys().keys) {
            SCOPED_TRACE(std::string(key.name));
            EXPECT_EQ(key.direction, KeyDirection::FromModel);
            EXPECT_EQ(key.write, nullptr);
        }
    }

    // New values from the presentation models are announced.
    probe::KeyRecorder filterRecorder(*filterVm);
    // The alpha is changed before the rectangle, and the recorded names must follow that order.
    filter->setOutsideAlpha(255);
    const auto other = RectDoublePresentationModel::create(0, 0, 10, 10);
    filter->setDrawAreaRect(other);
    EXPECT_EQ(filterVm->outsideAlpha(), 255);
    EXPECT_EQ(filterVm->drawAreaRect(), viewOf<QMKRectDoubleViewModel>(other));
    EXPECT_EQ(filterRecorder.names(), (InfoKeyNames{"will outsideAlpha", "did outsideAlpha",
                                                    "will drawAreaRect", "did drawAreaRect"}));
    probe::KeyRecorder clipRecorder(*clipVm);
    // A clip may lose its rectangle: the null passes through as an empty view model and is
    // announced like any other change.
    clip->setClipRect(nullptr);
    EXPECT_EQ(clipVm->clipRect(), nullptr);
    EXPECT_EQ(clipRecorder.names(), (InfoKeyNames{"will clipRect", "did clipRect"}));
}

TEST_F(DrawingInfoViewModels, ExcludedRectanglesComeAsPlatformRectanglesInOrder) {
    // The zero rectangle and the one with a negative x and height are there on purpose: nothing
    // may be dropped, reordered or normalised on the way to the platform rectangles.
    const std::vector<Rect> rects = {{5, 6, 7, 8}, {0, 0, 0, 0}, {-1.5, 2, 30, -4}};
    const auto exclude = ExcludeAreaInfoPresentationModel::create(rects);
    const auto vm = viewOf<QMKExcludeAreaInfoViewModel>(exclude);
    ASSERT_TRUE(vm->excludeRects());
    EXPECT_EQ(vm->excludeRects()->size(), 3U);
    EXPECT_EQ(vm->NSRectValues(), rects);

    probe::KeyRecorder recorder(*vm);
    // Emptying the list is a change and is announced, and the conversion then gives an empty list.
    exclude->setExcludeRects({});
    EXPECT_EQ(recorder.names(), (InfoKeyNames{"will excludeRects", "did excludeRects"}));
    EXPECT_TRUE(vm->NSRectValues().empty());
    // A view model that never had a list gives none either.
    EXPECT_TRUE(std::make_shared<QMKExcludeAreaInfoViewModel>()->NSRectValues().empty());
}

TEST_F(DrawingInfoViewModels, AnItemContentShowsItsLabelAndAnEmptyValueAsNil) {
    const auto line = ItemContentPresentationModel::create("Paper size", "");
    const auto vm = viewOf<QMKItemContentViewModel>(line);
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->item(), "Paper size");
    // The presentation model holds an empty string, which the view model turns into nil so that a
    // missing value and an empty one look the same to the view.
    EXPECT_EQ(vm->content(), std::nullopt);
    for (const auto& key : vm->keys().keys) {
        EXPECT_EQ(key.write, nullptr);
    }

    probe::KeyRecorder recorder(*vm);
    line->setContent("A4");
    line->setItem("");
    // The label follows the same rule once it is emptied, and the change to nil is still announced
    // as a normal pair.
    EXPECT_EQ(vm->content(), "A4");
    EXPECT_EQ(vm->item(), std::nullopt);
    EXPECT_EQ(recorder.names(),
              (InfoKeyNames{"will content", "did content", "will item", "did item"}));
}

} // namespace
} // namespace qmk::ui
