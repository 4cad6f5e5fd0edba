// The value view models on the framework's value presentation models:
// geometry, lengths, date and time, colour.
#include "ProbeModels.h"

#include "qmk/common/RgbaColor.h"
#include "qmk/common/Size.h"
#include "qmk/presentation/framework/DateTimePresentationModel.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/PointPresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/framework/Size100mmPresentationModel.h"
#include "qmk/presentation/framework/SizePresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKSizeViewModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qmk::ui {
namespace {

using namespace view_model;
using ValueNames = std::vector<std::string>;

// Runs the small value view models against real presentation models and checks both directions:
// edits are pushed down, and changes below are announced upwards. Some tests start from a view
// model made on its own, which has no presentation model until one is asked for, and check which
// types can make one from their values. Others bind a model object underneath and follow a value
// through all three layers. KeyRecorder listens on the view model and AnnouncementCounter on the
// presentation model.
class ValueViewModels : public presentationtest::PresentationTest {
protected:
    // Done for all types at once, before a test creates its first presentation model.
    void SetUp() override {
        QMKRectViewModel::installCallbacks();
        QMKRectDoubleViewModel::installCallbacks();
        QMKPointViewModel::installCallbacks();
        QMKPointDoubleViewModel::installCallbacks();
        QMKSizeViewModel::installCallbacks();
        QMKLength100mmViewModel::installCallbacks();
        QMKSize100mmViewModel::installCallbacks();
        QMKDateTimeViewModel::installCallbacks();
        QMKRgbaColorViewModel::installCallbacks();
        probe::ProbeViewModel::installCallbacks();
    }

    // Callers name only the view model type; the presentation model type is deduced.
    template <class V, class T> static std::shared_ptr<V> of(const std::shared_ptr<T>& pm) {
        return QMKViewModelUtils::viewModelFrom<V>(pm);
    }
};

// Counts what an observable presentation model announces.
struct AnnouncementCounter : model::Observer {
    int heard = 0;
    // Counts every announcement whatever the property, so a test should change just the one it
    // means to count.
    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {
        ++heard;
    }
};

TEST_F(ValueViewModels, RectanglesGiveTheirValueAsAPlatformRectangleUnchanged) {
    const auto whole = RectPresentationModel::create(-5, 7, 10, 0);
    EXPECT_EQ(of<QMKRectViewModel>(whole)->NSRectValue(),
              (common::RectValue<double>{-5.0, 7.0, 10.0, 0.0}));
    const auto precise = RectDoublePresentationModel::create(0.5, -1.25, -3, 4);
    // The negative width passes through as it is; the rectangle is not normalised.
    EXPECT_EQ(of<QMKRectDoubleViewModel>(precise)->NSRectValue(),
              (common::RectValue<double>{0.5, -1.25, -3.0, 4.0}));
}

TEST_F(ValueViewModels, ADetachedDoubleRectangleWrittenToAKeyBecomesThePresentationModelItHands) {
    const auto parent = probe::ProbePresentationModel::create();
    const auto parentViewModel = of<probe::ProbeViewModel>(parent);
    const auto area = std::make_shared<QMKRectDoubleViewModel>();
    area->setLeft(1.5);
    area->setTop(2.5);
    area->setWidth(3);
    area->setHeight(4);
    EXPECT_EQ(area->presentationModel(), nullptr);

    // The write makes the area build a presentation model from its four values, and the parent
    // receives that one.
    parentViewModel->setArea(area);
    auto made = parent->getArea();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getValue(), (common::RectValue<double>{1.5, 2.5, 3.0, 4.0}));
    EXPECT_EQ(area->presentationModel(), made);
    // The link holds in both directions: the new presentation model leads back to the same view
    // model, not to a second one.
    EXPECT_EQ(of<QMKRectDoubleViewModel>(made), area);
    // Asked again while it lives: the same one.
    EXPECT_EQ(area->makePresentationModelIfNeeds(), made);

    // Attached now: the presentation model's changes reach it.
    made->setWidth(8);
    EXPECT_EQ(area->width(), 8);

    // Let go, it is orphaned; asked again it makes a fresh one from its values.
    made.reset();
    // The parent was the other owner. With made already reset, this releases the presentation
    // model, and the view model loses its link.
    parent->setArea(nullptr);
    EXPECT_EQ(area->presentationModel(), nullptr);
    const auto again =
        std::static_pointer_cast<RectDoublePresentationModel>(area->makePresentationModelIfNeeds());
    ASSERT_TRUE(again);
    // The width is 8 and not the 3 first typed: the view model kept the last value it received
    // while attached.
    EXPECT_EQ(again->getValue(), (common::RectValue<double>{1.5, 2.5, 8.0, 4.0}));
}

TEST_F(ValueViewModels, ADetachedWholeRectangleIsHandedOnAsAnEmptyPointer) {
    const auto parent = probe::ProbePresentationModel::create();
    // Starts with a frame, so the null below shows that the write replaced it.
    parent->setFrame(RectPresentationModel::create(1, 1, 1, 1));
    const auto frame = std::make_shared<QMKRectViewModel>();
    frame->setWidth(20);
    of<probe::ProbeViewModel>(parent)->setFrame(frame);
    // A whole-number rectangle does not make a presentation model for itself, unlike the double
    // one. Its width of 20 does not reach the parent.
    EXPECT_EQ(parent->getFrame(), nullptr);
    EXPECT_EQ(frame->presentationModel(), nullptr);
}

TEST_F(ValueViewModels, NaNWrittenTwiceIsAnnouncedAndPushedTwice) {
    const auto rect = RectDoublePresentationModel::create();
    const auto vm = of<QMKRectDoubleViewModel>(rect);
    AnnouncementCounter counter;
    rect->addObserver(&counter);
    probe::KeyRecorder recorder(*vm);
    vm->setLeft(std::numeric_limits<double>::quiet_NaN());
    // NaN is not equal to itself, so the check that silences a repeated value does not catch it.
    vm->setLeft(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(recorder.names(), (ValueNames{"will left", "did left", "will left", "did left"}));
    EXPECT_EQ(counter.heard, 2);
    EXPECT_TRUE(std::isnan(rect->getLeft()));
    // The counter is destroyed before the presentation model, which was declared first, so it has
    // to be taken off here.
    rect->removeObserver(&counter);
}

TEST_F(ValueViewModels, PointsMakeTheirOwnPresentationModelFromTheirValues) {
    const auto whole = std::make_shared<QMKPointViewModel>();
    whole->setX(3);
    whole->setY(-2);
    // The call returns a pointer to a base type, so the cast must name the type that belongs to
    // this view model.
    const auto wholeModel =
        std::static_pointer_cast<PointPresentationModel>(whole->makePresentationModelIfNeeds());
    ASSERT_TRUE(wholeModel);
    EXPECT_EQ(wholeModel->getX(), 3);
    EXPECT_EQ(wholeModel->getY(), -2);
    EXPECT_EQ(of<QMKPointViewModel>(wholeModel), whole);

    const auto precise = std::make_shared<QMKPointDoubleViewModel>();
    precise->setX(0.25);
    const auto preciseModel = std::static_pointer_cast<PointDoublePresentationModel>(
        precise->makePresentationModelIfNeeds());
    EXPECT_EQ(preciseModel->getX(), 0.25);
    // A second call returns the existing presentation model instead of making another.
    EXPECT_EQ(precise->makePresentationModelIfNeeds(), preciseModel);
    // The user interface's edits reach it from now on.
    precise->setY(-7.5);
    EXPECT_EQ(preciseModel->getY(), -7.5);
}

TEST_F(ValueViewModels, ASizeFollowsItsModelSize) {
    const auto size = SizePresentationModel::create();
    const auto model = model::Size::create(0, 0);
    size->setModel(model);
    const auto vm = of<QMKSizeViewModel>(size);
    probe::KeyRecorder recorder(*vm);
    // The change starts at the bottom: from the model size through the presentation model to the
    // view model. The height below takes the opposite way.
    model->setWidth(640);
    EXPECT_EQ(vm->width(), 640);
    EXPECT_EQ(recorder.names(), (ValueNames{"will width", "did width"}));
    vm->setHeight(480);
    EXPECT_EQ(model->getHeight(), 480);
}

TEST_F(ValueViewModels, AnEmptyLengthTextReadsNilAndWritingNilPushesAnEmptyText) {
    const auto length = Length100mmPresentationModel::create();
    const auto vm = of<QMKLength100mmViewModel>(length);
    EXPECT_EQ(vm->text(), std::nullopt);
    probe::KeyRecorder recorder(*vm);
    // The text already reads nil, but writing nil still counts as a change and is announced.
    vm->setText(std::nullopt);
    EXPECT_EQ(recorder.names(), (ValueNames{"will text", "did text"}));
    EXPECT_EQ(length->getText(), "");

    recorder.clear();
    // With a real text the comparison works: of these two equal writes only the first is
    // announced.
    vm->setText("12.5");
    vm->setText("12.5");
    EXPECT_EQ(recorder.names(), (ValueNames{"will text", "did text"}));
    EXPECT_EQ(length->getText(), "12.5");
}

TEST_F(ValueViewModels, ASizeInHundredthsShowsTheViewModelsOfItsLengths) {
    const auto size = Size100mmPresentationModel::create(21000, 29700);
    const auto vm = of<QMKSize100mmViewModel>(size);
    ASSERT_TRUE(vm->width());
    // The side is the view model that belongs to the length itself, not a copy, so the pointers
    // are equal.
    EXPECT_EQ(vm->width(), of<QMKLength100mmViewModel>(size->getWidth()));
    EXPECT_EQ(vm->width()->text(),
              QMKViewModelUtils::stringWithTstring(size->getWidth()->getText()));
    // Without this, the comparison above would also pass if both texts were nil.
    EXPECT_TRUE(vm->width()->text());

    probe::KeyRecorder recorder(*vm);
    const auto other = Length100mmPresentationModel::create(500);
    size->setWidth(other);
    EXPECT_EQ(recorder.names(), (ValueNames{"will width", "did width"}));
    EXPECT_EQ(vm->width(), of<QMKLength100mmViewModel>(other));

    // A length view model without a presentation model is pushed as an empty side.
    const auto typed = std::make_shared<QMKLength100mmViewModel>();
    // The two layers differ after this: the view model keeps the typed length, while the
    // presentation model's height is null.
    vm->setHeight(typed);
    EXPECT_EQ(vm->height(), typed);
    EXPECT_EQ(size->getHeight(), nullptr);
}

TEST_F(ValueViewModels, ADateTimeIsReadOnlyAndFollowsItsText) {
    const auto date = DateTimePresentationModel::create();
    const auto vm = of<QMKDateTimeViewModel>(date);
    EXPECT_EQ(vm->dateTime(), std::nullopt);
    const ViewModelKey* key = vm->keys().find("dateTime");
    // A fatal check, because the key is dereferenced next.
    ASSERT_TRUE(key);
    EXPECT_EQ(key->direction, KeyDirection::FromModel);
    // With no write function, the key takes its value from the presentation model alone.
    EXPECT_EQ(key->write, nullptr);

    probe::KeyRecorder recorder(*vm);
    // Setting the text and announcing it are separate calls. Together they give one will/did pair.
    date->setForSelfDateTime("2026/12/19 13:08");
    date->notifyForViewModelDateTimeChanged(true);
    EXPECT_EQ(vm->dateTime(), "2026/12/19 13:08");
    EXPECT_EQ(recorder.names(), (ValueNames{"will dateTime", "did dateTime"}));
}

TEST_F(ValueViewModels, AColourGivesItsChannelsAsFractionsOfOne) {
    // The third and fourth arguments are green and blue: 0 gives 0.0, and 128 gives 128 / 255,
    // about 0.50196.
    const auto color = RgbaColorPresentationModel::create(255, 255, 0, 128);
    const auto vm = of<QMKRgbaColorViewModel>(color);
    const auto components = vm->NSColorValue();
    EXPECT_EQ(components.red, 1.0);
    EXPECT_EQ(components.green, 0.0);
    // The expected value is rounded to five places, hence the tolerance. The other channels
    // compare exactly.
    EXPECT_NEAR(components.blue, 0.50196, 1e-5);
    EXPECT_EQ(components.alpha, 1.0);

    // Nothing is cached: a change of the presentation model shows at once.
    color->setRed(51);
    // 51 / 255 is one fifth, and the division rounds to the same double as the literal 0.2.
    EXPECT_EQ(vm->NSColorValue().red, 0.2);
    color->setAlpha(0);
    EXPECT_EQ(vm->NSColorValue().alpha, 0.0);

    // An edit reaches the bound model colour.
    const auto model = model::RgbaColor::create();
    // From here on an edit goes through the presentation model into this colour.
    color->setModel(model);
    vm->setGreen(17);
    EXPECT_EQ(model->getGreen(), 17);
}

} // namespace
} // namespace qmk::ui
