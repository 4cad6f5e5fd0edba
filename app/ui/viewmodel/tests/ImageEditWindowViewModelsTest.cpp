// The view models of the trim window and the gallery-wrap image edit window:
// the preview's mouse events reach the presentation model converted, one call
// each and in order, or not at all without one; the trim draws and the
// display area as the view writes them.
#include "EntryProbes.h"
#include "PrintSettingsViewModelSupport.h"

#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModelBase.h"
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModelBase.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using Keys = std::vector<std::string>;
using Event = std::shared_ptr<model::MouseEventData>;

// What one window's presentation model was handed.
struct MouseCalls {
    // Runs parallel to `events`: entry i of both belongs to the same call, which holds because add
    // is the one place that appends.
    std::vector<std::string> names;
    // Keeps the shared pointers, so the events stay alive after the call and can be compared
    // later.
    std::vector<Event> events;
    void add(const char* name, const Event& event) {
        names.emplace_back(name);
        events.push_back(event);
    }
};

// One recorder serves both windows, since their bases offer the same five handlers. The overrides
// record and do not call the base, so a test sees which calls arrived without any window behaviour
// running.
template <class Base> class RecordingWindow : public Base {
public:
    using Base::Base;
    // Public so that a test can read it through the presentation model it created.
    MouseCalls calls;

protected:
    void onMouseDown(const Event& e) override { calls.add("mouseDown:", e); }
    void onMouseDrag(const Event& e) override { calls.add("mouseDrag:", e); }
    void onMouseUp(const Event& e) override { calls.add("mouseUp:", e); }
    void onMouseDragEnd(const Event& e) override { calls.add("mouseDragEnd:", e); }
    void onMouseLeave(const Event& e) override { calls.add("mouseLeave:", e); }
};

using RecordingTrim = RecordingWindow<TrimSettingWindowPresentationModelBase>;
using RecordingImageEdit = RecordingWindow<GWImageEditWindowPresentationModelBase>;

// Sets the left button and a click count of 1 besides the position, so that a test can see these
// fields come through the conversion too.
QMKMouseEventData at(double x, double y) {
    QMKMouseEventData event;
    event.x = x;
    event.y = y;
    event.leftPressed = true;
    event.clickCount = 1;
    return event;
}

class ImageEditWindowViewModels : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        // The probe stands in for the view model class of the rectangle draws, which the trim
        // window hands out as a list.
        entryprobe::RectDrawProbe::installCallbacks();
        QMKRectDoubleViewModel::installCallbacks();
        QMKAffineTransformViewModel::installCallbacks();
        QMKTrimSettingWindowViewModel::installCallbacks();
        QMKGWImageEditWindowViewModel::installCallbacks();
    }
};

// The release after a drag as the preview sends it, the pointer outside.
template <class V> void releaseAfterADrag(V& vm) {
    vm.mouseDown(at(1, 2));
    vm.mouseDrag(at(5, 6));
    // The end of the drag is sent before the button release, and the leave comes last. These three
    // share one position, so the names are what tells them apart.
    vm.mouseDragEnd(at(7, 8));
    vm.mouseUp(at(7, 8));
    vm.mouseLeave(at(7, 8));
}

// Runs one event sequence through both windows and compares whole name lists, so a call that is
// doubled, lost or out of order fails.
TEST_F(ImageEditWindowViewModels, AReleaseAfterADragReachesEitherWindowInOrderOnceEach) {
    const Keys expected{"mouseDown:", "mouseDrag:", "mouseDragEnd:", "mouseUp:", "mouseLeave:"};
    // The object is a recorder but is created under its base type as well. The cast gives the null
    // argument a definite pointer type.
    const auto trim = qmk::createInstance<RecordingTrim, TrimSettingWindowPresentationModelBase>(
        static_cast<VisualPresentationModel*>(nullptr));
    const auto trimVm = QMKViewModelUtils::viewModelFrom<QMKTrimSettingWindowViewModel>(trim);
    ASSERT_TRUE(trimVm);
    releaseAfterADrag(*trimVm);
    EXPECT_EQ(trim->calls.names, expected);

    const auto edit =
        qmk::createInstance<RecordingImageEdit, GWImageEditWindowPresentationModelBase>(
            static_cast<VisualPresentationModel*>(nullptr));
    const auto editVm = QMKViewModelUtils::viewModelFrom<QMKGWImageEditWindowViewModel>(edit);
    ASSERT_TRUE(editVm);
    releaseAfterADrag(*editVm);
    EXPECT_EQ(edit->calls.names, expected);

    // Each call has its own converted event, at the record's position.
    const auto& events = trim->calls.events;
    // Stops the test on a wrong count, because the code below reads events[1] directly.
    ASSERT_EQ(events.size(), 5u);
    // Compares each event with those before it, ten pairs for five events. The list keeps them all
    // alive, so no address can be reused and different pointers prove different objects.
    for (size_t i = 0; i < events.size(); ++i) {
        ASSERT_TRUE(events[i]);
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(events[i], events[j]);
        }
    }
    // Index 1 is the drag sent at (5, 6), a position no other event in the sequence has. The
    // coordinates arrive unscaled.
    EXPECT_EQ(events[1]->getPosition()->getValue(), (common::PointValue<double>{5, 6}));
    EXPECT_TRUE(events[1]->getIsLeftButtonPressed());
    EXPECT_EQ(events[1]->getClickCount(), 1);
}

TEST_F(ImageEditWindowViewModels, AMouseEventWithoutPresentationModelDoesNothing) {
    auto trim = qmk::createInstance<RecordingTrim, TrimSettingWindowPresentationModelBase>(
        static_cast<VisualPresentationModel*>(nullptr));
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKTrimSettingWindowViewModel>(trim);
    // Destroys the presentation model, as the view model does not keep it alive. The assertion
    // after this confirms it, since otherwise the rest would test nothing.
    trim.reset();
    ASSERT_FALSE(vm->presentationModel());
    releaseAfterADrag(*vm);
    vm->ok();
    // A property still works without a model: the value is kept in the view model and can be read
    // back.
    vm->setMouseCursorType(3);
    EXPECT_EQ(vm->mouseCursorType(), 3);
}

// The view side tells nil from an empty list, but the presentation model holds a plain list, so
// nil is passed on as empty.
TEST_F(ImageEditWindowViewModels, TrimDrawsSetToNilPushAnEmptyListAndAnEqualCursorNothing) {
    const auto trim = qmk::createInstance<RecordingTrim, TrimSettingWindowPresentationModelBase>(
        static_cast<VisualPresentationModel*>(nullptr));
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKTrimSettingWindowViewModel>(trim);
    // Two draws are put in first, so that the later change to nil really is a change and the
    // emptied list can be noticed.
    trim->setTrimRectDraws_gunit(
        {RectDrawDoublePresentationModel::create(), RectDrawDoublePresentationModel::create()});
    ASSERT_TRUE(vm->trimRectDraws_gunit());
    ASSERT_EQ(vm->trimRectDraws_gunit()->size(), 2u);

    printtest::AnnouncedKeys heard(*vm, {"trimRectDraws_gunit", "mouseCursorType"});
    // Writes back exactly what was read. Without the check for equality, a view that echoes its
    // value would set off announcements for nothing.
    vm->setTrimRectDraws_gunit(vm->trimRectDraws_gunit());
    vm->setMouseCursorType(vm->mouseCursorType());
    EXPECT_TRUE(heard.heard.empty());
    vm->setTrimRectDraws_gunit(std::nullopt);
    // One announcement for the change; the push into the model does not come back as a second one.
    EXPECT_EQ(heard.heard, Keys{"trimRectDraws_gunit"});
    EXPECT_TRUE(trim->getTrimRectDraws_gunit().empty());
    // The enable flags are the presentation model's.
    EXPECT_FALSE(vm->setValueForKey("isEnableClear", std::any(true)));
}

// Here nil stays nil all the way: the model ends up with no area, unlike the trim draws, which
// become an empty list.
TEST_F(ImageEditWindowViewModels, TheDisplayAreaSetToNilPushesNoneAndTheOtherKeysAreReadOnly) {
    const auto edit =
        qmk::createInstance<RecordingImageEdit, GWImageEditWindowPresentationModelBase>(
            static_cast<VisualPresentationModel*>(nullptr));
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKGWImageEditWindowViewModel>(edit);
    // Stores the area through the setter meant for values from the view. The test then passes it
    // to the view model itself with the Changed call, so both sides hold an area before recording
    // starts.
    edit->setFromViewModelDisplayArea_gunit(RectDoublePresentationModel::create());
    vm->displayArea_gunitChanged(
        QMKViewModelUtils::viewModelFrom<QMKRectDoubleViewModel>(edit->getDisplayArea_gunit()));
    ASSERT_TRUE(vm->displayArea_gunit());
    printtest::AnnouncedKeys heard(*vm, {"displayArea_gunit"});
    vm->setDisplayArea_gunit(nullptr);
    EXPECT_EQ(heard.heard, Keys{"displayArea_gunit"});
    EXPECT_EQ(edit->getDisplayArea_gunit(), nullptr);
    for (const char* key : {"affineTransform", "imageDraw_px", "auxiliaryDraws", "mouseCursorType",
                            "isEnableClear"}) {
        // The keys must exist and have no write function. Looking at the table entry tells a
        // read-only key from an unknown one.
        const auto* entry = vm->keys().find(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_EQ(entry->write, nullptr) << key;
    }
}

} // namespace
} // namespace qmk::ui
