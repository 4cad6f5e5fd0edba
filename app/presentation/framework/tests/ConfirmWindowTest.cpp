// The confirm window and its handler: how the question is filled, what the
// window answers for each way it closes, and the exclusive radio pair.
#include "qmk/presentation/framework/ConfirmWindowHandlerPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::ConfirmAnswer;
using presentationtest::PresentationTest;
using presentationtest::WindowRun;
using ConfirmNames = std::vector<std::string>;

using ConfirmWindow = PresentationTest;

int ask(ConfirmWindowHandlerPresentationModel& handler, const std::string& second,
        int defaultButton, bool& checked, ConfirmToApplyRegisteredLayoutOption* option = nullptr) {
    return handler.show(nullptr, "Text", "Title", "First", second, "Check", defaultButton, 2, true,
                        checked, option);
}

TEST_F(ConfirmWindow, EachWayOfClosingGivesItsAnswerAndTheCheckBoxComesBack) {
    struct Case {
        ConfirmAnswer::Press press;
        bool tick;
        int expected;
    };
    const Case cases[] = {
        {ConfirmAnswer::Press::FirstButton, false, 1},
        {ConfirmAnswer::Press::SecondButton, true, 2},
        {ConfirmAnswer::Press::CloseButton, true, 2},
    };
    auto& handler = *harness.confirmWindowHandler();
    for (const Case& c : cases) {
        harness.answerConfirmWindow({c.press, c.tick, {}});
        bool checked = false;
        EXPECT_EQ(ask(handler, "Second", 1, checked), c.expected);
        EXPECT_EQ(checked, c.tick);
        EXPECT_EQ(handler.getConfirmWindow(), nullptr);
    }
    const auto& shown = harness.confirmWindows().front();
    EXPECT_EQ(shown.title, "Title");
    EXPECT_EQ(shown.text, "Text");
    EXPECT_TRUE(shown.secondButtonVisible);
    EXPECT_EQ(shown.secondButtonTitle, "Second");
    EXPECT_TRUE(shown.firstButtonDefault);
    EXPECT_TRUE(shown.secondButtonCancel);
    EXPECT_FALSE(shown.radioButtonsVisible);
}

TEST_F(ConfirmWindow, AnEmptySecondTitleGivesOneButtonAndNoDefault) {
    auto& handler = *harness.confirmWindowHandler();
    harness.answerConfirmWindow({ConfirmAnswer::Press::FirstButton, false, {}});
    bool checked = true;
    EXPECT_EQ(ask(handler, "", 0, checked), 1);
    const auto& shown = harness.confirmWindows().back();
    EXPECT_FALSE(shown.secondButtonVisible);
    EXPECT_FALSE(shown.firstButtonDefault);
    EXPECT_FALSE(shown.secondButtonDefault);
    EXPECT_TRUE(shown.checkboxChecked);
}

TEST_F(ConfirmWindow, TheRadioButtonsStayExclusiveAndComeBack) {
    const auto window = ConfirmWindowPresentationModel::create(nullptr);
    window->setIsSelectedSecondRadioButton(true);
    EXPECT_FALSE(window->getIsSelectedFirstRadioButton());
    window->setIsSelectedFirstRadioButton(true);
    EXPECT_FALSE(window->getIsSelectedSecondRadioButton());
    window->setIsSelectedFirstRadioButton(false);
    EXPECT_TRUE(window->getIsSelectedSecondRadioButton());

    auto& handler = *harness.confirmWindowHandler();
    ConfirmToApplyRegisteredLayoutOption option{"All pages", "New pages", true, false, true, false};
    harness.answerConfirmWindow({ConfirmAnswer::Press::FirstButton, false, false});
    bool checked = false;
    EXPECT_EQ(ask(handler, "Second", 1, checked, &option), 1);
    EXPECT_FALSE(option.isSelectedFirstRadioButton);
    EXPECT_TRUE(option.isSelectedSecondRadioButton);
    EXPECT_TRUE(harness.confirmWindows().back().radioButtonsVisible);
}

TEST_F(ConfirmWindow, TheUserInterfaceHearsEverySettingButNotItsOwnChanges) {
    auto& handler = *harness.confirmWindowHandler();
    std::shared_ptr<ConfirmWindowPresentationModel> seen;
    harness.onWindow("ConfirmWindowPresentationModel", [&](WindowRun& run) {
        seen = run.as<ConfirmWindowPresentationModel>();
        seen->setFromViewModelIsCheckboxChecked(true);
        seen->firstButtonClicked();
    });
    bool checked = false;
    EXPECT_EQ(ask(handler, "", 2, checked), 1);
    EXPECT_TRUE(checked);
    ASSERT_NE(seen, nullptr);
    // What the handler set before the window ran, in its order; the
    // answer has no callback.
    EXPECT_EQ(harness.callsOf(*seen),
              (ConfirmNames{"Constructed", "TitleChanged", "TextChanged", "CheckboxTextChanged",
                            "CheckboxVisibilityChanged", "FirstButtonTitleChanged",
                            "IsSecondButtonDefaultChanged", "IsSecondButtonCancelChanged"}));
    EXPECT_EQ(harness.callsOf(handler),
              (ConfirmNames{"ConfirmWindowChanged", "ConfirmWindowChanged"}));
    EXPECT_TRUE(seen->getIsFirstButtonClicked());
    EXPECT_FALSE(seen->isWindowOpen());
}

TEST_F(ConfirmWindow, TheHandlerIgnoresWindowsItDoesNotHold) {
    auto& handler = *harness.confirmWindowHandler();
    const auto stranger = ConfirmWindowPresentationModel::create(nullptr);
    stranger->setWindowPresentationModelDelegate(&handler);
    stranger->closeImmediately();
    EXPECT_EQ(handler.getConfirmWindow(), nullptr);
    EXPECT_TRUE(harness.confirmWindows().empty());
}

TEST_F(ConfirmWindow, ADestroyedHandlerLeavesNoInstance) {
    EXPECT_EQ(ConfirmWindowHandlerPresentationModel::getInstance(), harness.confirmWindowHandler());
    harness.releaseConfirmWindowHandler();
    EXPECT_EQ(ConfirmWindowHandlerPresentationModel::getInstance(), nullptr);
    EXPECT_EQ(harness.callNames(),
              (ConfirmNames{"ConfirmWindowHandlerPresentationModel.Destructing"}));
}

} // namespace
} // namespace qmk::view_model
