// The layout register window run modally over its own working list: the
// three refusals in their order, trimming, the layout in use, the Delete
// enable state and the outcome.
#include "LayoutDialogOpener.h"

#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/RegisterLayoutItem.h"
#include "qmk/layout/RegisterLayoutManager.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::WindowRun;
using RegisterWindow = LayoutRegisterWindowPresentationModel;
using RegisterNames = std::vector<std::string>;

constexpr const char* REGISTER_WINDOW = "LayoutRegisterWindowPresentationModel";

class LayoutRegisterWindow : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        harness.setString("IDS_MESSAGE_WARNING_FAVORITES_SAME_NAME", "Same name: %1$@");
    }
    static RegisterWindow::LayoutTypes registered(size_t count) {
        RegisterWindow::LayoutTypes layouts;
        for (size_t i = 0; i < count; ++i) {
            layouts.push_back(model::LayoutTypeInfo::createUserSettingLayout(
                "RegisteredLayout_" + std::to_string(i), "Layout " + std::to_string(i)));
        }
        return layouts;
    }
    // Runs the window; the script acts as the user.
    std::shared_ptr<RegisterWindow> run(const RegisterWindow::LayoutTypes& layouts,
                                        RegisterWindow::LayoutTypes inUse,
                                        const std::function<void(RegisterWindow&)>& script) {
        const auto window = RegisterWindow::create(opener_.get(), layouts, std::move(inUse));
        harness.onWindow(REGISTER_WINDOW,
                         [&](WindowRun& run) { script(*run.as<RegisterWindow>()); });
        opener_->setLayoutRegisterWindow(window);
        EXPECT_EQ(opener_->getLayoutRegisterWindow(), nullptr);
        return window;
    }
    // Types the name and presses Register.
    static void registerName(RegisterWindow& window, const std::string& name) {
        window.setFromViewModelRegisterlayoutName(name);
        window.registerLayout(window.getRegisterlayoutName());
    }
    // The message shown last, or empty when none was.
    std::string lastMessage() const {
        return harness.messageBoxes().empty() ? std::string() : harness.messageBoxes().back().text;
    }

    const std::shared_ptr<testing::LayoutDialogOpener> opener_ =
        testing::LayoutDialogOpener::create();
};

TEST_F(LayoutRegisterWindow, RefusesBlankDuplicateAndOneTooManyInThatOrder) {
    struct Case {
        size_t existing;
        std::string name;
        std::string message; // empty: registered
    };
    const std::string full = "IDS_MESSAGE_WARNING_TEMPLATE_COUNT";
    const Case cases[] = {
        {1, " \t\xE3\x80\x80 ", "IDS_MESSAGE_WARNING_FAVORITES_NAME"},
        {100, "  ", "IDS_MESSAGE_WARNING_FAVORITES_NAME"}, // validity before the count
        {100, "Layout 3", "Same name: Layout 3"},          // duplicate before the count
        {1, "\xE3\x80\x80 Layout 0\t", "Same name: Layout 0"},
        {100, "Fresh", full},
        {99, "Fresh", ""},
        {1, "layout 0", ""}, // letter case makes a different name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = harness.messageBoxes().size();
        run(registered(c.existing), {}, [&](RegisterWindow& window) {
            if (!c.message.empty()) {
                harness.answerMessageBox(common::MessageBoxResult::OK);
            }
            registerName(window, c.name);
            const RegisterNames names = window.getEditingRegisterLayoutItems();
            if (c.message.empty()) {
                EXPECT_EQ(harness.messageBoxes().size(), before);
                ASSERT_EQ(names.size(), c.existing + 1);
                EXPECT_EQ(window.getRegisterlayoutName(), "");
                EXPECT_FALSE(window.getIsRegisterEnabled());
            } else {
                ASSERT_EQ(harness.messageBoxes().size(), before + 1);
                EXPECT_EQ(lastMessage(), c.message);
                EXPECT_EQ(names.size(), c.existing);
                EXPECT_EQ(window.getRegisterlayoutName(), c.name);
            }
            window.cancel();
        });
    }
}

TEST_F(LayoutRegisterWindow, RegistersTheTrimmedNameAndBlanksStillEnableRegister) {
    run(registered(1), {}, [&](RegisterWindow& window) {
        EXPECT_EQ(window.getMaxLengthOfName(), 50);
        window.setFromViewModelRegisterlayoutName("   ");
        EXPECT_TRUE(window.getIsRegisterEnabled());
        registerName(window, "\xE3\x80\x80  Holiday \r\n");
        EXPECT_EQ(window.getEditingRegisterLayoutItems(), (RegisterNames{"Layout 0", "Holiday"}));
        window.ok();
    });
}

TEST_F(LayoutRegisterWindow, DeleteIsOfferedForValidRowsButNotForTheLayoutInUse) {
    const auto layouts = registered(3);
    run(layouts, {layouts[1]}, [&](RegisterWindow& window) {
        // Row 0 is selected at opening.
        EXPECT_TRUE(window.getIsDeleteEnable());
        struct Case {
            int32_t row;
            bool enabled;
        };
        for (const Case c : {Case{1, false}, Case{2, true}, Case{3, false}, Case{-1, false}}) {
            SCOPED_TRACE(c.row);
            window.setFromViewModelDeleteLayoutIndex(c.row);
            EXPECT_EQ(window.getIsDeleteEnable(), c.enabled);
        }
        // A layout registered in this dialog can always be deleted.
        registerName(window, "New");
        window.setFromViewModelDeleteLayoutIndex(3);
        EXPECT_TRUE(window.getIsDeleteEnable());
        // Deleting the last row leaves the index past the end.
        window.deleteLayout(3);
        EXPECT_EQ(window.getEditingRegisterLayoutItems().size(), 3U);
        EXPECT_FALSE(window.getIsDeleteEnable());
        window.ok();
    });
}

TEST_F(LayoutRegisterWindow, SucceedsOnlyWhenTheListChangedAndNeverOnCancelOrClose) {
    EXPECT_FALSE(
        run(registered(2), {}, [](RegisterWindow& window) { window.ok(); })->getIsSettingSuccess());
    EXPECT_TRUE(
        run(registered(0), {}, [](RegisterWindow& window) { window.ok(); })->getIsSettingSuccess());
    const auto edited = run(registered(2), {}, [](RegisterWindow& window) {
        registerName(window, "New");
        window.deleteLayout(0);
        window.ok();
    });
    EXPECT_TRUE(edited->getIsSettingSuccess());
    RegisterNames names;
    for (const auto& item : edited->getEditedRegisterLayoutTypes()) {
        names.push_back(item->getName());
    }
    EXPECT_EQ(names, (RegisterNames{"Layout 1", "New"}));
    EXPECT_FALSE(run(registered(2), {}, [](RegisterWindow& window) {
                     registerName(window, "New");
                     window.cancel();
                 })->getIsSettingSuccess());
    const auto window = RegisterWindow::create(opener_.get(), registered(1), {});
    harness.onWindow(REGISTER_WINDOW, [](WindowRun& run) {
        registerName(*run.as<RegisterWindow>(), "New");
        EXPECT_TRUE(run.pressCloseButton());
    });
    opener_->setLayoutRegisterWindow(window);
    EXPECT_FALSE(window->getIsSettingSuccess());
}

} // namespace
} // namespace qmk::view_model
