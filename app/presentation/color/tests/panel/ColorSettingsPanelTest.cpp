// The colour adjustment panel on the started application: channels by
// colour mode, the take-over guard, the darker tone, the monochrome tones,
// the pattern print button and the slider drag.
#include "ColorPanelApplicationTest.h"

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/color/MonochromeData.h"
#include "qmk/presentation/color/MonochroToneDataPresentationModel.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qmk::presentationtest {
namespace {

using model::ToneCurveChannelID;
using view_model::ColorSettingsPanelUserControlPresentationModel;
using view_model::ColorSettingsPanelUserControlPresentationModelBase;

// A panel whose user interface answers the take-over of a channel with input
// of its own (and, when asked, fails in the middle of it).
class PushingBackPanel : public ColorSettingsPanelUserControlPresentationModel {
public:
    using ColorSettingsPanelUserControlPresentationModel::
        ColorSettingsPanelUserControlPresentationModel;
    // Has to be set before setModel, since the take-over happens during that call.
    bool throwDuringTakeOver = false;
    // Counts the callbacks and also supplies the values pushed back: 10 on the first call, 20 on
    // the second.
    int pushedBack = 0;

protected:
    void onToneCurvePointsChanged() override {
        // The counter goes up before the setter runs, so it shows that the callback came even when
        // the panel drops the value.
        setFromViewModelBrightness(++pushedBack * 10);
        // Throws after the push, so input arrives during the take-over in both variants.
        if (throwDuringTakeOver) {
            throw std::runtime_error("the view failed");
        }
    }
};

// The values of one correction property the model announced.
class CorrectionAnnouncements : public model::Observer {
public:
    explicit CorrectionAnnouncements(model::PropertyId watched)
        : watched_(watched) {}
    // Announcements of every property arrive here, whoever caused them; the ones with another id
    // are passed over.
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        if (id == watched_) {
            ++count;
        }
    }
    int count = 0;

private:
    model::PropertyId watched_;
};

// Starts with no image in the current slot; a test that needs one calls placeImage itself. Changes
// enter from two sides: the panel's setFromViewModel methods stand for the view, and setters on
// the corrections, the colour management or the layout stand for the rest of the application. The
// panel has to carry the first kind to the model and follow the second.
class ColorSettingsPanel : public ColorPanelApplicationTest {};

TEST_F(ColorSettingsPanel, OffersTheChannelsOfTheColourMode) {
    const auto management = model->getColorManagement();
    struct Case {
        // With `hasMode` false the current mode is set to null, and the two flags just give the
        // visibilities expected.
        bool hasMode, isColor, isMonochrome;
        std::vector<ToneCurveChannelID> offered;
    };
    // The third row is neither colour nor monochrome and still offers Gray, so the channels depend
    // on the colour flag alone, while each visibility follows its own flag. Without a mode nothing
    // is offered.
    const std::vector<Case> cases = {
        {true,
         true,
         false,
         {ToneCurveChannelID::RGB, ToneCurveChannelID::Red, ToneCurveChannelID::Green,
          ToneCurveChannelID::Blue}},
        {true, false, true, {ToneCurveChannelID::Gray}},
        {true, false, false, {ToneCurveChannelID::Gray}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) {
        management->setCurrentColorMode(c.hasMode ? colorMode(c.isColor, c.isMonochrome) : nullptr);
        EXPECT_EQ(offeredChannels(), c.offered) << c.hasMode << c.isColor << c.isMonochrome;
        EXPECT_EQ(panel->getColorVisibility(), c.isColor);
        EXPECT_EQ(panel->getMonochromeVisibility(), c.isMonochrome);
        // The current channel is the first one offered, RGB or Gray, and null when there is none.
        // The ASSERT protects the dereference after it.
        if (c.offered.empty()) {
            EXPECT_EQ(panel->getCurrentToneCurveChannel(), nullptr);
        } else {
            ASSERT_NE(panel->getCurrentToneCurveChannel(), nullptr);
            EXPECT_EQ(panel->getCurrentToneCurveChannel()->getId(), c.offered.front());
        }
    }
}

TEST_F(ColorSettingsPanel, SwitchingToMonochromeMakesGrayCurrentInTheModel) {
    const auto management = model->getColorManagement();
    management->setCurrentColorMode(colorMode(true, false));
    // Index 2 is Green in the order RGB, Red, Green, Blue. It is neither the first channel nor one
    // that monochrome offers, so the switch below cannot keep it.
    panel->setFromViewModelCurrentToneCurveChannel(panel->getToneCurveChannels()[2]);
    EXPECT_EQ(corrections->getCurrentToneCurveChannelID(), ToneCurveChannelID::Green);

    management->setCurrentColorMode(colorMode(false, true));
    ASSERT_NE(panel->getCurrentToneCurveChannel(), nullptr);
    EXPECT_EQ(panel->getCurrentToneCurveChannel()->getId(), ToneCurveChannelID::Gray);
    // The corrections must follow as well; otherwise the model would still name Green while the
    // panel edits Gray.
    EXPECT_EQ(corrections->getCurrentToneCurveChannelID(), ToneCurveChannelID::Gray);
    // The points shown change together with the channel and now come from the gray curve.
    EXPECT_EQ(valuesOf(panel->getToneCurvePoints()),
              valuesOf(corrections->getToneCurves()->getGray()->getAnchors()));
}

TEST_F(ColorSettingsPanel, InputDuringTheTakeOverOfAChannelIsDropped) {
    const auto brightness = corrections->getBrightness();
    for (const bool throws : {false, true}) {
        // A second panel beside the window's own, on the same model. createInstance is given the
        // base type, so the result is cast back to reach the two extra members.
        const auto pushing = std::static_pointer_cast<PushingBackPanel>(
            qmk::createInstance<PushingBackPanel,
                                ColorSettingsPanelUserControlPresentationModelBase>(window.get()));
        pushing->throwDuringTakeOver = throws;
        // The exception has to come out of setModel, and the panel must still accept input after
        // it: the block on input may not outlast a failed take-over.
        if (throws) {
            EXPECT_THROW(pushing->setModel(model), std::runtime_error);
        } else {
            pushing->setModel(model);
        }
        // Without at least one pushed-back value, the unchanged brightness in the next line would
        // prove nothing.
        EXPECT_GT(pushing->pushedBack, 0) << throws;
        EXPECT_EQ(corrections->getBrightness(), brightness) << throws;
        // Accepted again afterwards.
        pushing->setFromViewModelBrightness(33);
        // 33 is not a multiple of 10, so it cannot be mistaken for a value pushed back by the
        // callback.
        EXPECT_EQ(corrections->getBrightness(), 33) << throws;
        // Restores the starting value for the second round, which compares against it again.
        corrections->setBrightness(brightness);
    }
}

TEST_F(ColorSettingsPanel, TheDarkerToneValueIsEnabledExactlyWhileTheDarkerToneApplies) {
    // This sequence passes through both changes, on to off and off to on, whatever the starting
    // state was.
    for (const bool apply : {true, false, true}) {
        corrections->setApplyDarkerTone(apply);
        EXPECT_EQ(panel->getApplyDarkerTone(), apply);
        EXPECT_EQ(panel->getIsDarkerToneValueEnabled(), apply);
    }
    // The same link from the view's side. Enabling the value is enough to switch the darker tone
    // on, in the corrections and in the panel.
    panel->setFromViewModelApplyDarkerTone(false);
    EXPECT_FALSE(corrections->getApplyDarkerTone());
    EXPECT_FALSE(panel->getIsDarkerToneValueEnabled());
    panel->setFromViewModelIsDarkerToneValueEnabled(true);
    EXPECT_TRUE(corrections->getApplyDarkerTone());
    EXPECT_TRUE(panel->getApplyDarkerTone());
}

TEST_F(ColorSettingsPanel, ListsTheCustomToneOnlyWhileItIsCurrent) {
    // The corrections list every tone, including the custom one; the panel's list is measured
    // against this one.
    const auto tones = corrections->getMonochroToneList();
    const auto custom = std::find_if(tones.begin(), tones.end(), [](const auto& tone) {
        return tone->getId() == model::monochrome_tone::Custom;
    });
    const auto warm = std::find_if(tones.begin(), tones.end(), [](const auto& tone) {
        return tone->getId() == model::monochrome_tone::WarmTone;
    });
    // Both iterators are dereferenced below, which is not allowed at the end of the list.
    ASSERT_NE(custom, tones.end());
    ASSERT_NE(warm, tones.end());
    // Reads the panel's list anew on each call, since the list changes with the current tone.
    const auto ids = [&] {
        std::vector<model::MonochromeID> shown;
        for (const auto& tone : panel->getMonochromeTones()) {
            shown.push_back(tone->getId());
        }
        return shown;
    };
    corrections->setCurrentMonochroTone(*custom);
    EXPECT_EQ(ids().size(), tones.size());
    EXPECT_EQ(panel->getCurrentMonochromeTone()->getId(), model::monochrome_tone::Custom);

    corrections->setCurrentMonochroTone(*warm);
    const auto withoutCustom = ids();
    // Exactly one entry fewer, and the count below shows that it is the custom one that went.
    EXPECT_EQ(withoutCustom.size(), tones.size() - 1);
    EXPECT_EQ(
        std::count(withoutCustom.begin(), withoutCustom.end(), model::monochrome_tone::Custom), 0);
    EXPECT_EQ(panel->getCurrentMonochromeTone()->getId(), model::monochrome_tone::WarmTone);

    // A current tone that is not one of the list changes neither.
    const auto shown = panel->getMonochromeTones();
    auto stranger = model::MonochroToneData::create();
    // A newly created object is not an element of the corrections' list, whatever id it carries.
    // The panel therefore keeps showing the warm tone.
    stranger->setId(model::monochrome_tone::BlackWhite);
    corrections->setCurrentMonochroTone(stranger);
    EXPECT_EQ(panel->getMonochromeTones(), shown);
    EXPECT_EQ(panel->getCurrentMonochromeTone()->getId(), model::monochrome_tone::WarmTone);
}

TEST_F(ColorSettingsPanel, APickedToneAndTheResetReachTheCorrections) {
    const auto shown = panel->getMonochromeTones();
    const auto warm = std::find_if(shown.begin(), shown.end(), [](const auto& tone) {
        return tone->getId() == model::monochrome_tone::WarmTone;
    });
    ASSERT_NE(warm, shown.end());
    // Picking a tone takes two calls, the setter and then the reaction to the change; the
    // corrections are checked after both.
    panel->setFromViewModelCurrentMonochromeTone(*warm);
    panel->reactionCurrentMonochromeToneChanged();
    ASSERT_NE(corrections->getCurrentMonochroTone(), nullptr);
    EXPECT_EQ(corrections->getCurrentMonochroTone()->getId(), model::monochrome_tone::WarmTone);
    EXPECT_EQ(panel->getCurrentModelMonochromeTone(), *warm);

    // A tone the model does not list is not taken.
    const auto stranger = view_model::MonochroToneDataPresentationModel::create();
    panel->setFromViewModelCurrentMonochromeTone(stranger);
    panel->reactionCurrentMonochromeToneChanged();
    EXPECT_EQ(corrections->getCurrentMonochroTone()->getId(), model::monochrome_tone::WarmTone);

    // Values other than 0, one positive and one negative, so that the reset to 0 can be seen in
    // the corrections and in the panel.
    panel->setFromViewModelShadow(12);
    panel->setFromViewModelColorBalanceM(-4);
    ASSERT_EQ(corrections->getShadow(), 12);
    panel->resetCorrection();
    EXPECT_EQ(corrections->getShadow(), 0);
    EXPECT_EQ(corrections->getColorBalanceM(), 0);
    EXPECT_EQ(panel->getShadow(), 0);
    EXPECT_EQ(panel->getColorBalanceM(), 0);
}

TEST_F(ColorSettingsPanel, ThePatternPrintButtonNeedsOneCurrentSlotWithAnImage) {
    const auto info = model->getLayout()->getCurrentLayoutInfo();
    ASSERT_NE(info, nullptr);
    // The start's current slot holds no image.
    panel->changePatternPrintButtonStatus();
    // The button needs an image and not just a current slot.
    EXPECT_FALSE(panel->getPatternPrintEnabled());

    placeImage();
    // No call to changePatternPrintButtonStatus here: the panel follows the layout by itself when
    // the slot gets its image.
    EXPECT_TRUE(panel->getPatternPrintEnabled());

    // Several slots may be selected: the current one is selected already.
    info->setIsMultiImageSlotSelectMode(true);
    // At least one slot is still selected, so the button goes off because of the selection mode
    // and not for want of a slot.
    ASSERT_FALSE(info->getCurrentImageSlotInfos().empty());
    panel->changePatternPrintButtonStatus();
    EXPECT_FALSE(panel->getPatternPrintEnabled());
    // Back to single selection, so the last check depends on the absent slot alone.
    info->setIsMultiImageSlotSelectMode(false);

    // The first null clears the current slot. The second names no observer as the origin, so the
    // panel does not take the change for its own.
    info->setFromObserverCurrentImageSlotInfo(nullptr, nullptr);
    EXPECT_FALSE(panel->getPatternPrintEnabled());
}

TEST_F(ColorSettingsPanel, ASliderDragIsOneOperationPerValue) {
    CorrectionAnnouncements heard(model::pid::CorrectionSettings_Brightness);
    // The corrections receive the address of a local object and live longer than this test body,
    // which is why the observer is removed at the end.
    corrections->addObserver(&heard);
    panel->startChangeColorParameterContinuous();
    // Starting the drag announces no brightness by itself.
    EXPECT_EQ(heard.count, 0);
    for (const int value : {5, 10, 15}) {
        panel->setFromViewModelBrightness(value);
        EXPECT_EQ(corrections->getBrightness(), value);
    }
    panel->endChangeColorParameterContinuous();
    // Three values give three announcements: none is merged or repeated, and ending the drag adds
    // no further one.
    EXPECT_EQ(heard.count, 3);
    EXPECT_EQ(panel->getBrightness(), 15);
    corrections->removeObserver(&heard);
}

TEST_F(ColorSettingsPanel, BindingCallsTheMirroredValuesCallbacksFirstInOrder) {
    // The window's panel was bound during start, so a new one is needed to watch the binding
    // itself.
    const auto fresh = ColorSettingsPanelUserControlPresentationModel::create(window.get());
    // Drops what was recorded so far, so that the list begins with setModel.
    harness.clearCalls();
    fresh->setModel(model);
    const std::vector<std::string> mirrored = {"ColorVisibilityChanged",
                                               "MonochromeVisibilityChanged",
                                               "ColorBalanceCChanged",
                                               "ColorBalanceYChanged",
                                               "ColorBalanceMChanged",
                                               "BrightnessChanged",
                                               "ContrastChanged",
                                               "MonochromeContrastiesChanged",
                                               "CurrentMonochromeContrastyChanged",
                                               "MonochromePointChanged",
                                               "HighlightChanged",
                                               "ShadowChanged",
                                               "ApplyDarkerToneChanged",
                                               "DarkerToneValueChanged",
                                               "IsDarkerToneValueEnabledChanged",
                                               "CanMonochromeToneChanged"};
    const auto calls = harness.callsOf(*fresh);
    // The next line reads as many entries as `mirrored` has; with a shorter list it would run past
    // the end. Further calls may follow these sixteen.
    ASSERT_GE(calls.size(), mirrored.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + mirrored.size()), mirrored);
    // Then the hooks: the channels offered, the current one with its points.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ToneCurveChannelsChanged"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "CurrentToneCurveChannelChanged"), calls.end());
    EXPECT_EQ(fresh->getBrightness(), corrections->getBrightness());
    ASSERT_NE(fresh->getCurrentToneCurveChannel(), nullptr);
    // Compares the items themselves: two panels on one model share the channel item of a curve.
    EXPECT_EQ(fresh->getCurrentToneCurveChannel(), panel->getCurrentToneCurveChannel())
        << "one channel item per curve";
}

TEST_F(ColorSettingsPanel, IgnoresTheEchoOfItsOwnChangesAndFollowsOthers) {
    const int before = panel->getContrast();
    harness.clearCalls();
    // The second argument names the origin of the change. Since that is the panel itself, it keeps
    // its old value and raises no callback, although the corrections now hold `before` + 7.
    corrections->setFromObserverContrast(static_cast<int16_t>(before + 7), panel.get());
    EXPECT_EQ(panel->getContrast(), before);
    EXPECT_TRUE(harness.callsOf(*panel).empty());
    // This setter names no origin. `before` + 9 differs from both earlier values, so there is a
    // real change to announce.
    corrections->setContrast(static_cast<int16_t>(before + 9));
    EXPECT_EQ(panel->getContrast(), before + 9);
    // Exactly one callback: a change of contrast does not refresh the other values.
    EXPECT_EQ(harness.callsOf(*panel), std::vector<std::string>{"ContrastChanged"});
}

TEST_F(ColorSettingsPanel, WithoutAMediatorTheCommandsDoNothing) {
    // Not given a model, so it has no mediator to run operations through, although it belongs to
    // the real main window.
    const auto loose = ColorSettingsPanelUserControlPresentationModel::create(window.get());
    EXPECT_EQ(loose->getModel(), nullptr);
    // True even before a model is bound.
    EXPECT_TRUE(loose->getMainWindowColorSettingVisibility());
    loose->loadToneCurves();
    loose->saveToneCurves();
    loose->resetToneCurves();
    loose->resetCorrection();
    loose->setFromViewModelBrightness(40);
    // Load and save stop before opening a dialog, so no answers had to be prepared for them.
    EXPECT_TRUE(harness.fileDialogs().empty());
    EXPECT_TRUE(harness.messageBoxes().empty());
    // The main model's corrections stay untouched: an unbound panel does not reach them by way of
    // its window.
    EXPECT_NE(corrections->getBrightness(), 40);
}

} // namespace
} // namespace qmk::presentationtest
