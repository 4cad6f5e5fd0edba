// The correction setting window, its rows and its two preview windows in the
// harness, over correction settings made by the test and preview settings
// that record what they are asked for and take their renderings from the
// test: the questions before OK and before renderings, the LRP level group,
// the previews' loaded states and the monitor-profile changes.
#include "CorrectionTestSupport.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace qmk::view_model {
namespace {

using colortest::CorrectionWindowOpener;
using colortest::picture;
using colortest::RecordingHrpSetting;
using colortest::RecordingLrpSetting;
using presentationtest::ConfirmAnswer;
using presentationtest::WindowRun;

// The question starts switched on, so a test that wants renderings without being asked has to
// switch it off itself.
const common::Preferences::KeyValues kImportQuestion = {
    {"ShowConfirmImportingFromRWLWindow", "true"}};

// Tells whether the callback came at least once among the recorded calls, not how often. Tests
// call clearCalls first, so that an earlier announcement cannot satisfy the check.
bool heard(const presentationtest::PresentationHarness& harness, const ObjectPresentationModel& pm,
           const std::string& callback) {
    const auto calls = harness.callsOf(pm);
    return std::find(calls.begin(), calls.end(), callback) != calls.end();
}

class CorrectionWindows : public presentationtest::PresentationTest {
protected:
    // Only the address of the registered preferences is kept, which lets a test change a value
    // after set-up. The pointer is null until this has run.
    void SetUp() override { store = &harness.registerStandardPreferences(kImportQuestion); }

    // Has to be called before the preview window is created, because creating one is already a
    // moment at which the question may be asked.
    void switchImportQuestionOff() { store->setValue("ShowConfirmImportingFromRWLWindow", false); }

    // Opens the window over the setting and runs the script in it.
    std::shared_ptr<CorrectionSettingWindowPresentationModel>
    runWindow(const std::shared_ptr<model::CorrectionImageSetting>& setting,
              const std::function<void(CorrectionSettingWindowPresentationModel&)>& script) {
        // The script is registered before the opener receives the window, because setting the
        // window is what runs it. By the time this returns the script has finished, so callers
        // check results such as getIsSuccess on the returned window. Each script ends with OK or
        // Cancel, which closes the window and makes the opener let go of it.
        auto window = CorrectionSettingWindowPresentationModel::create(
            opener.get(), model::ImageCacheSystemID{}, setting, nullptr);
        harness.onWindow("CorrectionSettingWindowPresentationModel", [script](WindowRun& run) {
            script(*run.as<CorrectionSettingWindowPresentationModel>());
        });
        opener->setCorrectionSettingWindow(window);
        return window;
    }

    common::Preferences* store = nullptr;
    // Windows are given this object as a raw pointer, so the fixture holds it for the whole test.
    const std::shared_ptr<CorrectionWindowOpener> opener = CorrectionWindowOpener::create();
};

// ---- the correction setting window ----

TEST_F(CorrectionWindows, OkAsksTheQuestionThatFitsTheEditAndOnlyWhenSomethingChanged) {
    // Import is asked in a confirm window and Replace in a message box, so the two are answered
    // and counted separately below.
    enum class Asked { Nothing, Import, Replace };
    // The flags give one row each, and every case starts at the Normal level. The last two members
    // are what must hold once the window has closed: whether it reports success and whether the
    // setting still has LRP on.
    struct Case {
        const char* name;
        std::vector<bool> flags;
        bool isLRP;
        std::function<void(CorrectionSettingWindowPresentationModel&)> edit;
        Asked asked;
        bool success;
        bool lrpAfter;
    };
    const auto row = [](CorrectionSettingWindowPresentationModel& window, size_t index) {
        return window.getCorrectionDataList().at(index);
    };
    // With LRP on, a level moved from Normal to High while the flags stay {true} brings up the
    // Replace box. Turning the only flag off instead leaves {false}: the Import question comes,
    // and LRP ends up off although the edit never touched it.
    const Case cases[] = {
        {"no change", {true, false}, false, [](auto&) {}, Asked::Nothing, false, false},
        {"one flag off and on again",
         {true, false},
         false,
         [&](auto& window) {
             // The flags go from {true, false} to {false, false} and back. What counts is the
             // state at OK compared with the start, not the number of clicks, so nothing is asked
             // and success stays false.
             row(window, 0)->setFromViewModelIsHRP(false);
             row(window, 0)->setFromViewModelIsHRP(true);
         },
         Asked::Nothing,
         false,
         false},
        {"a flag changed with LRP off",
         {true, false},
         false,
         [&](auto& window) { row(window, 1)->setFromViewModelIsHRP(true); },
         Asked::Import,
         true,
         false},
        {"only the level changed with LRP on",
         {true},
         true,
         [](auto& window) { window.setFromViewModelIsHighLrpSettingID(true); },
         Asked::Replace,
         true,
         true},
        {"every flag off with LRP on",
         {true},
         true,
         [&](auto& window) { row(window, 0)->setFromViewModelIsHRP(false); },
         Asked::Import,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The harness keeps its records across the rounds of this loop, so each case is measured
        // as a difference from the counts taken here.
        const size_t confirmsBefore = harness.confirmWindows().size();
        const size_t boxesBefore = harness.messageBoxes().size();
        // The answer has to be waiting before the window runs, since the question comes up inside
        // runWindow.
        if (c.asked == Asked::Import) {
            harness.answerConfirmWindow({});
        } else if (c.asked == Asked::Replace) {
            harness.answerMessageBox(common::MessageBoxResult::OK);
        }
        const auto setting =
            colortest::correctionSetting(c.flags, c.isLRP, model::LRPSettingID::Normal);
        const auto window = runWindow(setting, [&](auto& window) {
            c.edit(window);
            window.setCorrectionSetting();
        });
        // Closing through OK is not enough for success: in the cases without a net change the
        // window closes as well, but reports false.
        EXPECT_EQ(window->getIsSuccess(), c.success);
        EXPECT_EQ(setting->getIsLRP(), c.lrpAfter);
        EXPECT_EQ(opener->getCorrectionSettingWindow(), nullptr);
        EXPECT_EQ(harness.confirmWindows().size() - confirmsBefore,
                  c.asked == Asked::Import ? 1u : 0u);
        EXPECT_EQ(harness.messageBoxes().size() - boxesBefore, c.asked == Asked::Replace ? 1u : 0u);
        if (c.asked == Asked::Replace) {
            // The last box belongs to this case only because the count above has just grown by
            // one, so the text is looked at in the Replace case alone.
            EXPECT_EQ(harness.messageBoxes().back().text, "IDS_MESSAGE_CHECK_JPEG_TIFF_DELETE");
        }
    }
}

TEST_F(CorrectionWindows, CancelOnTheQuestionKeepsTheWindowOpen) {
    const auto setting = colortest::correctionSetting({false}, false, model::LRPSettingID::None);
    const auto window = runWindow(setting, [&](auto& window) {
        window.getCorrectionDataList().at(0)->setFromViewModelIsHRP(true);
        // The second button is the refusal, whereas a default answer, as in the test above,
        // accepts.
        harness.answerConfirmWindow({ConfirmAnswer::Press::SecondButton, false, std::nullopt});
        window.setCorrectionSetting();
        EXPECT_FALSE(window.getIsSuccess());
        // Refusing the question must only return to the window: the opener still holds it, and it
        // takes the separate cancel below to close it.
        EXPECT_NE(opener->getCorrectionSettingWindow(), nullptr);
        window.cancelCorrectionSetting();
    });
    EXPECT_FALSE(window->getIsSuccess());
    EXPECT_EQ(opener->getCorrectionSettingWindow(), nullptr);
}

TEST_F(CorrectionWindows, TheLevelFlagsAreOneGroupOverTheSettingsLevel) {
    // Registered before the window opens, so that the detail label has a text to show once the
    // level is Middle.
    harness.setString("IDS_HRP_LRP_MIDDLE_DESCRIPTION", "Middle: some detail");
    const auto setting = colortest::correctionSetting({true}, true, model::LRPSettingID::Normal);
    runWindow(setting, [&](auto& window) {
        EXPECT_TRUE(window.getIsNormalLrpSettingID());
        // Only one flag is set here. The other flags must go off by themselves, because they all
        // reflect the single level kept in the setting: Normal becomes Middle, then High when the
        // setting is changed directly.
        window.setFromViewModelIsMiddleLrpSettingID(true);
        EXPECT_EQ(setting->getCurrentLRPSettingID(), model::LRPSettingID::Middle);
        EXPECT_FALSE(window.getIsNormalLrpSettingID());
        EXPECT_FALSE(window.getIsHighLrpSettingID());
        EXPECT_EQ(window.getDetailLRPLabel(), "Middle: some detail");
        // The setting's own change comes back into the group.
        setting->setCurrentLRPSettingID(model::LRPSettingID::High);
        EXPECT_TRUE(window.getIsHighLrpSettingID());
        EXPECT_FALSE(window.getIsMiddleLrpSettingID());
        window.cancelCorrectionSetting();
    });
}

TEST_F(CorrectionWindows, ARowsClickReachesTheModelWithoutAnEchoAndOtherRowListsSeeIt) {
    const auto setting = colortest::correctionSetting({true}, false, model::LRPSettingID::None);
    runWindow(setting, [&](auto& window) {
        const auto row = window.getCorrectionDataList().at(0);
        // The same model list converted again gives the same rows.
        EXPECT_EQ(CorrectionImageDataPresentationModel::convert(setting->getCorrectionDataList()),
                  window.getCorrectionDataList());
        harness.clearCalls();
        row->setFromViewModelIsHRP(false);
        EXPECT_FALSE(setting->getCorrectionDataList().at(0)->getIsHRP());
        // The click came from the user interface, which already shows the new value, so the row
        // writes it to the model without announcing it back. The thumbnail set on the model below
        // is the opposite direction and has to be announced.
        EXPECT_FALSE(heard(harness, *row, "IsHRPChanged"));
        // A new thumbnail on the model reaches the row and its user interface.
        setting->getCorrectionDataList().at(0)->setImage(picture());
        EXPECT_NE(row->getImage(), nullptr);
        EXPECT_TRUE(heard(harness, *row, "ImageChanged"));
        window.cancelCorrectionSetting();
    });
}

TEST_F(CorrectionWindows, ThePreviewButtonFollowsTheSelectionOnlyWhileLrpIsOn) {
    const auto setting =
        colortest::correctionSetting({true, false}, true, model::LRPSettingID::Normal);
    runWindow(setting, [&](auto& window) {
        EXPECT_TRUE(window.getIsLRPPreviewEnabled());
        // Row 0 has HRP on and row 1 has it off. With LRP on, selecting row 1 therefore disables
        // the button.
        window.setFromViewModelCurrentCorrectionDataIndex(1);
        EXPECT_FALSE(window.getIsLRPPreviewEnabled());
        // The selected image's HRP off: the LRP preview opens nothing.
        window.showPreview();
        EXPECT_EQ(window.getLrpPreviewWindow(), nullptr);
        // The call gives up before any work starts, so the task state is not left set, unlike
        // after a refused question.
        EXPECT_FALSE(window.getTaskState());

        // Going back to row 0 makes the later step to row 1 a real change of selection. With LRP
        // off by then, the same row that disabled the button before leaves it enabled.
        window.setFromViewModelCurrentCorrectionDataIndex(0);
        window.setFromViewModelIsLRP(false);
        EXPECT_FALSE(setting->getIsLRP());
        window.setFromViewModelCurrentCorrectionDataIndex(1);
        EXPECT_TRUE(window.getIsLRPPreviewEnabled());
        window.cancelCorrectionSetting();
    });
}

TEST_F(CorrectionWindows, ARefusedPreviewQuestionOpensNothingAndTheTaskStateClearsAfterwards) {
    const auto setting = colortest::correctionSetting({true}, false, model::LRPSettingID::None);
    runWindow(setting, [&](auto& window) {
        harness.answerConfirmWindow({ConfirmAnswer::Press::SecondButton, false, std::nullopt});
        window.showPreview();
        EXPECT_EQ(window.getHrpPreviewWindow(), nullptr);
        // Refusing the question does not reset the task state by itself; it stays set until
        // checkTaskState is called.
        EXPECT_TRUE(window.getTaskState());
        window.checkTaskState();
        EXPECT_FALSE(window.getTaskState());
        // No row selected: nothing is asked at all.
        window.setFromViewModelCurrentCorrectionDataIndex(3);
        window.showPreview();
        window.cancelCorrectionSetting();
    });
    EXPECT_EQ(harness.confirmWindows().size(), 1u);
}

// ---- the HRP preview window ----

TEST_F(CorrectionWindows, AnHrpPreviewOpenedWithHrpOffAsksOnlyForTheNormalRendering) {
    switchImportQuestionOff();
    const auto setting = RecordingHrpSetting::create();
    const auto window = HrpPreviewWindowPresentationModel::create(opener.get(), false, setting);
    ASSERT_NE(window, nullptr);
    // Creating the window already sends the request. The exact list shows that there was a single
    // one, for the normal rendering, and none for HRP.
    EXPECT_EQ(setting->asked, std::vector<bool>{false});
    EXPECT_FALSE(window->getIsHRP());
    EXPECT_FALSE(window->getIsLoadedImage());
    const auto normal = picture();
    // Delivery goes through the setting only; the window has to pick the image up from there.
    // Images are compared by pointer, so it must be this very object.
    setting->deliver(false, normal);
    EXPECT_EQ(window->getCurrentImage(), normal);
    EXPECT_TRUE(harness.confirmWindows().empty());
}

TEST_F(CorrectionWindows, AnHrpPreviewShowsAMadeRenderingAtOnceAndAsksEachTimeForAMissingOne) {
    const auto setting = RecordingHrpSetting::create();
    // The question is left switched on in this test. When it is refused, create gives back null
    // instead of a window, and the setting must not have been asked for anything.
    harness.answerConfirmWindow({ConfirmAnswer::Press::SecondButton, false, std::nullopt});
    EXPECT_EQ(HrpPreviewWindowPresentationModel::create(opener.get(), true, setting), nullptr);
    EXPECT_TRUE(setting->asked.empty());

    harness.answerConfirmWindow({});
    const auto window = HrpPreviewWindowPresentationModel::create(opener.get(), true, setting);
    ASSERT_NE(window, nullptr);
    const auto hrp = picture(4);
    setting->deliver(true, hrp);
    EXPECT_EQ(window->getCurrentImage(), hrp);

    // The normal rendering is not made yet: Cancel keeps the HRP one.
    harness.answerConfirmWindow({ConfirmAnswer::Press::SecondButton, false, std::nullopt});
    window->setFromViewModelIsHRP(false);
    EXPECT_TRUE(window->getIsHRP());
    harness.clearCalls();
    // After the refusal the control in the user interface may still show the clicked state. This
    // call announces the kept value again so that the control can go back to it.
    window->updateCheck();
    EXPECT_TRUE(heard(harness, *window, "IsHRPChanged"));

    harness.answerConfirmWindow({});
    window->setFromViewModelIsHRP(false);
    // The refused attempt left no request behind: the list holds the HRP one from creation and the
    // normal one just accepted. Until that rendering is delivered, the window goes on showing the
    // HRP image.
    EXPECT_EQ(setting->asked, (std::vector<bool>{true, false}));
    EXPECT_EQ(window->getCurrentImage(), hrp);
    const auto normal = picture(6);
    setting->deliver(false, normal);
    EXPECT_EQ(window->getCurrentImage(), normal);

    // Both made: switching asks nothing and shows the other at once.
    const size_t asked = harness.confirmWindows().size();
    // Both renderings are now held by the setting, so switching either way needs neither a
    // question nor a request, and the list of requests stays at two.
    window->setFromViewModelIsHRP(true);
    EXPECT_EQ(window->getCurrentImage(), hrp);
    window->setFromViewModelIsHRP(false);
    EXPECT_EQ(window->getCurrentImage(), normal);
    EXPECT_EQ(harness.confirmWindows().size(), asked);
    EXPECT_EQ(setting->asked.size(), 2u);

    // A monitor-profile change asks again only for the rendering shown.
    window->systemDidChangeMonitorProfile();
    // The normal rendering is on show, so the one new entry is false. The HRP rendering made
    // earlier stays in the setting untouched.
    EXPECT_EQ(setting->asked, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(setting->getHrpImage(), hrp);
}

// ---- the LRP preview window ----

TEST_F(CorrectionWindows, AnLrpPreviewIsLoadedOnlyWithItsThirdRenderingWhateverTheOrder) {
    switchImportQuestionOff();
    // The array has to start in ascending order: next_permutation then goes through all six orders
    // and returns false once it is back at the first.
    std::array<int, 3> order = {0, 1, 2};
    do {
        // Each order gets a fresh setting and window, so renderings from the round before cannot
        // count towards the three.
        const auto setting = RecordingLrpSetting::create();
        const auto window = LrpPreviewWindowPresentationModel::create(opener.get(), setting);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(setting->requests, 1);
        for (size_t i = 0; i < order.size(); ++i) {
            // Checked ahead of each delivery, so the window must still be unloaded with none, one
            // and two renderings present.
            EXPECT_FALSE(window->getIsLoadedImage());
            switch (order[i]) {
            case 0:
                setting->setNormalImage(picture());
                break;
            case 1:
                setting->setMiddleImage(picture());
                break;
            default:
                setting->setHighImage(picture());
                break;
            }
        }
        EXPECT_TRUE(window->getIsLoadedImage());
        // The recording setting never sets its loaded flag itself, so the flag has to come from
        // the code under test once the third image is in.
        EXPECT_TRUE(setting->getIsLoadedImage());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(CorrectionWindows, AMonitorProfileChangeEmptiesTheLrpPreviewBeforeAskingAgain) {
    switchImportQuestionOff();
    const auto setting = RecordingLrpSetting::create();
    const auto window = LrpPreviewWindowPresentationModel::create(opener.get(), setting);
    ASSERT_NE(window, nullptr);
    setting->setNormalImage(picture());
    setting->setMiddleImage(picture());
    setting->setHighImage(picture());
    // The preview must be fully loaded first; otherwise finding it empty later would prove
    // nothing.
    ASSERT_TRUE(window->getIsLoadedImage());
    bool emptyWhenAsked = false;
    // Set only after the window exists, so the request made at creation is not seen. The flag
    // starts false, which means the test also fails if no second request comes. The callback looks
    // at the setting at the very moment of asking, when all three images and the loaded flag must
    // already be cleared.
    setting->onRequest = [&] {
        emptyWhenAsked = !setting->getNormalImage() && !setting->getMiddleImage() &&
                         !setting->getHighImage() && !setting->getIsLoadedImage();
    };
    window->systemDidChangeMonitorProfile();
    // One request comes from creating the window and one from the profile change.
    EXPECT_EQ(setting->requests, 2);
    EXPECT_TRUE(emptyWhenAsked);
    // The callback delivers no images, so the window has to stay empty and unloaded instead of
    // showing renderings made for the previous profile.
    EXPECT_EQ(window->getNormalImage(), nullptr);
    EXPECT_FALSE(window->getIsLoadedImage());
}

} // namespace
} // namespace qmk::view_model
