// The generated property layers of the two edit windows: what reaches the
// user interface, what is announced, and how the bound models are followed,
// on the windows' own classes, the ones the program builds.
#include "qmk/color/TrimSetting.h"
#include "qmk/gallerywrap/GWImageEdit.h"
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModel.h"
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModel.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qmk::view_model::imageedittest {
namespace {

// Keeps the announced ids in the order they arrive, so a whole sequence can be compared as well as
// counted. The announcing object and the originating observer are dropped. An instance is a local
// registered by plain pointer, so a test takes it off the window again before its scope ends.
class EditWindowAnnouncements : public model::Observer {
public:
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        ids.push_back(static_cast<int32_t>(id));
    }
    int count(int32_t id) const { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }
    std::vector<int32_t> ids;
};

// Counts the display-area hook.
class CountingGWEditWindow : public GWImageEditWindowPresentationModel {
public:
    using GWImageEditWindowPresentationModel::GWImageEditWindowPresentationModel;
    // Public so that a test can read it; it counts hook runs, which may happen without an
    // announcement to the user interface.
    int displayAreaHooks = 0;

protected:
    // Replaces the inherited hook without calling it, so a run shows up in the counter alone.
    void onDisplayArea_gunitChanged() override { ++displayAreaHooks; }
};

class EditWindowPropertiesTest : public presentationtest::PresentationTest {
protected:
    // Counts the calls the harness recorded for this object since the last clearCalls, so a test
    // clears first when earlier setters would add to the number.
    int callsNamed(const ObjectPresentationModel& object, const std::string& name) const {
        const auto calls = harness.callsOf(object);
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    // Hands out a new model on each call with equal content, so two of them differ only in
    // identity.
    static std::shared_ptr<model::TrimSetting> trimModel() {
        return model::TrimSetting::create(nullptr, nullptr, model::ImageSize{400, 300},
                                          model::Rect(), model::Rect(), false);
    }
};

TEST_F(EditWindowPropertiesTest, TheTrimWindowComparesListsByTheirItemsAndIgnoresEqualValues) {
    const auto window = qmk::createInstance<TrimSettingWindowPresentationModel,
                                            TrimSettingWindowPresentationModelBase>(
        nullptr, model::ImageCacheSystemID{});
    ASSERT_NE(window->getMouseCursor(), nullptr) << "made by initialize";
    const auto a = RectDrawDoublePresentationModel::create();
    const auto b = RectDrawDoublePresentationModel::create();
    window->setTrimRectDraws_gunit({a, b});
    // Forgets the call made by the first assignment; from here a count of 0 means the repeated
    // list was taken as equal. The second pair of braces builds another vector, so the equality
    // must come from the items.
    harness.clearCalls();
    window->setTrimRectDraws_gunit({a, b});
    EXPECT_EQ(callsNamed(*window, "TrimRectDraws_gunitChanged"), 0) << "the same items";
    window->setTrimRectDraws_gunit({b, a});
    EXPECT_EQ(callsNamed(*window, "TrimRectDraws_gunitChanged"), 1) << "another order";
    // The flag starts out false, so this assignment changes nothing.
    window->setIsGuide(false);
    EXPECT_EQ(callsNamed(*window, "IsGuideChanged"), 0);
    window->setIsGuide(true);
    EXPECT_EQ(callsNamed(*window, "IsGuideChanged"), 1);
}

TEST_F(EditWindowPropertiesTest, TheTrimWindowFollowsOnlyItsCurrentModelAndNotItsOwnEcho) {
    const auto window = qmk::createInstance<TrimSettingWindowPresentationModel,
                                            TrimSettingWindowPresentationModelBase>(
        nullptr, model::ImageCacheSystemID{});
    const auto first = trimModel();
    const auto second = trimModel();
    EditWindowAnnouncements heard;
    window->addObserver(&heard);
    window->setTrimSetting(first);
    // The full sequence is compared, so an extra, missing or reordered id fails as well. A
    // listener that reacts to 977 finds the derived values already announced.
    EXPECT_EQ(heard.ids, (std::vector<int32_t>{967, 965, 971, 977}))
        << "image, rectangle and flag before the model itself";

    // Binding the model already announced 971 once, so without this the count below would be 2.
    heard.ids.clear();
    // The value goes on to the bound model, whose own announcement then reaches the window again.
    // Were that echo taken as a new change, 971 would be heard twice.
    window->setFromViewModelIsFixedAspectRatio(true);
    EXPECT_TRUE(first->getIsFixedAspectRatio()) << "handed on";
    EXPECT_EQ(heard.count(971), 1) << "its own change comes back and is ignored";

    window->setTrimSetting(second);
    // Changing the replaced model after the switch shows that the window let go of it; the
    // rectangle stays null because second has not been given one yet.
    first->setCurrentTrimRect_px(model::RectDouble::create(1, 2, 50, 40));
    EXPECT_EQ(window->getCurrentTrimRect_px(), nullptr) << "the old model is no longer followed";
    second->setCurrentTrimRect_px(model::RectDouble::create(3, 4, 60, 45));
    ASSERT_NE(window->getCurrentTrimRect_px(), nullptr);
    EXPECT_EQ(window->getCurrentTrimRect_px()->getWidth(), 60.0);

    // The cursor type goes both ways.
    window->setFromViewModelMouseCursorType(MouseCursorTypeID::Hand);
    EXPECT_EQ(window->getMouseCursor()->getMouseCursorType(), MouseCursorTypeID::Hand);
    window->getMouseCursor()->updateMouseCursorType(MouseCursorTypeID::SizeAll);
    EXPECT_EQ(window->getMouseCursorType(), MouseCursorTypeID::SizeAll);
    window->removeObserver(&heard);
}

TEST_F(EditWindowPropertiesTest, TheImageEditWindowRederivesFromANewModelAndComparesItsDraws) {
    const auto window =
        qmk::createInstance<CountingGWEditWindow, GWImageEditWindowPresentationModelBase>(nullptr);
    EditWindowAnnouncements heard;
    window->addObserver(&heard);
    const auto model = model::GWImageEdit::create();
    window->setGwImageEdit(model);
    EXPECT_EQ(callsNamed(*window, "ImageDraw_pxChanged"), 1);
    harness.clearCalls();
    // The same pointer again: the record must be empty altogether, not just free of the one name.
    window->setGwImageEdit(model);
    EXPECT_TRUE(harness.callsOf(*window).empty()) << "the same model";
    window->setFromObserverGwImageEdit(model::GWImageEdit::create(), nullptr, false);
    EXPECT_EQ(callsNamed(*window, "ImageDraw_pxChanged"), 1) << "whatever the flag";
    // Two different models were bound and the repeated one added nothing. clearCalls empties the
    // harness's record, not this observer's list, so both are still counted here.
    EXPECT_EQ(heard.count(16600), 2);

    const auto a = RectDrawDoublePresentationModel::create();
    const auto b = RectDrawDoublePresentationModel::create();
    window->setAuxiliaryDraws({a, b});
    harness.clearCalls();
    window->setAuxiliaryDraws({a, b});
    EXPECT_EQ(callsNamed(*window, "AuxiliaryDrawsChanged"), 0);
    window->setAuxiliaryDraws({b, a});
    EXPECT_EQ(callsNamed(*window, "AuxiliaryDrawsChanged"), 1);

    const auto area = RectDoublePresentationModel::create();
    window->setDisplayArea_gunit(area);
    EXPECT_EQ(window->displayAreaHooks, 1);
    harness.clearCalls();
    // Unlike an equal list, an equal area does not skip everything: the hook count goes from 1 to
    // 2 while the announcement is held back.
    window->setFromViewModelDisplayArea_gunit(area);
    EXPECT_EQ(window->displayAreaHooks, 2) << "the same object still runs the hook";
    EXPECT_EQ(callsNamed(*window, "DisplayArea_gunitChanged"), 0) << "but tells nobody";
    window->removeObserver(&heard);
}

} // namespace
} // namespace qmk::view_model::imageedittest
