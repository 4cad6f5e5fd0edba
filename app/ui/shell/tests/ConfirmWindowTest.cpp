// The confirm window on Qt: the handler's question runs modally inside
// show, and the answer, the check box and the radio pair come back.
#include "ShellTestModels.h"

#include "qmk/presentation/framework/ConfirmToApplyRegisteredLayoutOption.h"
#include "qmk/presentation/framework/ConfirmWindowHandlerPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/MQTWindowOrderManager.h"
#include "qmk/ui/shell/ModalRunner.h"
#include "qmk/ui/shell/QMKConfirmWindowHandlerController.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowHandlerViewModel.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace qmk::ui {
namespace {

using view_model::ConfirmWindowHandlerPresentationModel;

// In milliseconds. The wait ends as soon as the window has shown, so this is the limit for a slow
// run and not a fixed delay.
constexpr int kConfirmPatience = 5000;

// A test first queues the user's part with whenShown, then calls handler->show, which returns only
// once the question is answered. The queued part therefore runs in the middle of that call, and
// the checks after it see the answer and whatever was written back.
class ConfirmWindowTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        shelltest::shellTestApplication();
        // The harness's handler goes while its own callbacks are installed;
        // the application's handler comes with the shell's view model on it.
        harness.releaseConfirmWindowHandler();
        // The callbacks go in before create() below, so that the handler made there gets its view
        // model, which viewModelFrom then hands to the controller.
        QMKConfirmWindowViewModel::installCallbacks();
        QMKConfirmWindowHandlerViewModel::installCallbacks();
        shelltest::NestViewModel::installCallbacks();
        shelltest::registerNestWindow();
        handler = ConfirmWindowHandlerPresentationModel::create();
        controller = std::make_shared<QMKConfirmWindowHandlerController>();
        controller->setModelObject(
            QMKViewModelUtils::viewModelFrom<QMKConfirmWindowHandlerViewModel>(handler));
    }
    void TearDown() override {
        // The controller goes before the presentation model whose view model it was given.
        controller.reset();
        handler.reset();
        // Objects released with deleteLater wait for an event loop, and none runs between tests.
        // Sending the deferred deletes here, for all receivers, keeps widgets of one test from
        // lasting into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs the user's part once the confirm window is on screen.
    void whenShown(std::function<void(QWidget&)> user) {
        // A zero timer fires only when events are processed, which happens inside show, so
        // whenShown has to be called before it. The function is moved into the lambda because
        // whenShown has returned by then. What a test's own lambda captures by reference must live
        // until show returns.
        QTimer::singleShot(0, [this, user = std::move(user)] {
            const auto& shown = controller->confirmWindowController();
            ASSERT_TRUE(shown);
            // An ASSERT that fails here leaves just this lambda: the user's part is skipped, while
            // the test body carries on.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return shown->windowShownOnce(); }, kConfirmPatience));
            // Read before the user's part, since the answer given there ends the modal run.
            depthWhileShown = ModalRunner::depth();
            user(*shown->window());
        });
    }

    // Where the user clicks a check box or radio button: on its mark.
    static void clickIndicator(QAbstractButton* button) {
        // By default mouseClick aims at the widget's centre, which in a wide button can lie beyond
        // the mark and its text. This aims 6 pixels from the left edge at half height, so a button
        // 20 high is clicked at (6, 10).
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    template <class W> static W* outletOf(QWidget& window, const char* name) {
        // EXPECT is used because ASSERT works only in functions that return void. A missing outlet
        // is reported by name and null is still returned.
        W* widget = UiFactory::outlet<W>(&window, name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    std::shared_ptr<ConfirmWindowHandlerPresentationModel> handler;
    std::shared_ptr<QMKConfirmWindowHandlerController> controller;
    // No real depth is negative, so -1 left here means the user's part did not get this far.
    int depthWhileShown = -1;
};

TEST_F(ConfirmWindowTest, WithoutASecondTitleTheCloseBoxAnswersTwoAndKeepsTheCheckBox) {
    whenShown([](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Marquetta");
        EXPECT_EQ(outletOf<QLabel>(window, "textLabel")->text(), "Discard the changes?");
        // isHidden tells whether the widget itself was hidden, whereas isVisible would also be
        // false because of a hidden ancestor.
        EXPECT_TRUE(outletOf<QPushButton>(window, "secondButton")->isHidden());
        EXPECT_FALSE(outletOf<QPushButton>(window, "firstButton")->isHidden());
        EXPECT_TRUE(outletOf<QWidget>(window, "radioButtonGroup")->isHidden());
        auto* checkbox = outletOf<QCheckBox>(window, "checkbox");
        EXPECT_EQ(checkbox->text(), "Do not ask again");
        clickIndicator(checkbox);
        window.close();
    });
    // Starts false, so the true expected below has to come from the click on the check box.
    bool checked = false;
    const int answer = handler->show(nullptr, "Discard the changes?", "Marquetta", "OK", "",
                                     "Do not ask again", 1, 2, true, checked, nullptr);

    EXPECT_EQ(answer, 2);
    EXPECT_TRUE(checked);
    // One modal run while the question is up and none afterwards: show must undo its own level
    // even when the window is closed and no button is pressed.
    EXPECT_EQ(depthWhileShown, 1);
    EXPECT_EQ(ModalRunner::depth(), 0);
    EXPECT_TRUE(MQTWindowOrderManager::sharedInstance().windows().empty());
    // Both the controller and the handler's model let go of the window once the question is
    // answered.
    EXPECT_EQ(controller->confirmWindowController(), nullptr);
    EXPECT_EQ(handler->getConfirmWindow(), nullptr);
}

TEST_F(ConfirmWindowTest,
       TheButtonsAnswerOneAndTwoReturnPressesTheDefaultButtonAndEscapeTheCancelOne) {
    const struct {
        const char* press;
        int defaultButton;
        int answer;
        // Rows with three values get 0, no cancel button. In {"Escape", 1, 2, 2} the default is
        // the first button and the cancel button the second, so the answer 2 shows that Escape did
        // not press the default.
        int cancelButton = 0;
    } cases[] = {
        {"firstButton", 0, 1},
        {"secondButton", 1, 2},
        {"Return", 2, 2},
        {"Return", 1, 1},
        {"Escape", 1, 2, 2},
        // Without a cancel button (Yes or No) Escape leaves the question as
        // its close box does: the second answer.
        {"Escape", 1, 2, 0},
        {"Escape", 2, 2, 0},
    };
    // Holding the last controller keeps it alive, so a new one cannot be placed at the same
    // address and pass for it. In the first round this is null, and the comparison checks that
    // there is a controller at all.
    std::shared_ptr<QMKWindowController> previous;
    for (const auto& one : cases) {
        whenShown([&](QWidget& window) {
            // Every question gets a fresh controller.
            EXPECT_NE(controller->confirmWindowController(), previous);
            previous = controller->confirmWindowController();
            // Compared as std::string, because == on two const char pointers would compare
            // addresses.
            if (std::string(one.press) == "Return") {
                // The key goes to the window and not to a button, so the row's default button
                // decides the answer.
                QTest::keyClick(&window, Qt::Key_Return);
            } else if (std::string(one.press) == "Escape") {
                QTest::keyClick(&window, Qt::Key_Escape);
                // Lets anything the key press has queued take effect before the window's
                // visibility is read.
                QCoreApplication::processEvents();
                // Left open, the question is answered by its first button,
                // which the answer then tells.
                if (window.isVisible()) {
                    // This gives 1, while the Escape rows all expect 2, so the row fails and show
                    // does not go on waiting.
                    outletOf<QPushButton>(window, "firstButton")->click();
                }
            } else {
                outletOf<QPushButton>(window, one.press)->click();
            }
        });
        // Starts true and must come back true: a question asked without a check box leaves the
        // caller's value alone.
        bool checked = true;
        EXPECT_EQ(handler->show(nullptr, "Print now?", "Print", "Print", "Later", "",
                                one.defaultButton, one.cancelButton, false, checked, nullptr),
                  one.answer)
            << one.press << " with default " << one.defaultButton;
        EXPECT_TRUE(checked);
        EXPECT_EQ(ModalRunner::depth(), 0);
    }
}

TEST_F(ConfirmWindowTest, ChoosingTheSecondRadioButtonClearsTheFirstAndBothComeBack) {
    // The asking model's window is the confirm window's parent.
    const auto owner = shelltest::NestPresentationModel::create(nullptr);
    const auto ownerController = std::make_shared<QMKWindowController>("NestWindow");
    ownerController->setModelObject(
        QMKViewModelUtils::viewModelFrom<shelltest::NestViewModel>(owner));
    QWidget* ownerWindow = ownerController->window();

    whenShown([&](QWidget& window) {
        // The owner is compared through the QWindow handles, where the window system's parent
        // relation is kept.
        EXPECT_EQ(window.windowHandle()->transientParent(), ownerWindow->windowHandle());
        auto* first = outletOf<QRadioButton>(window, "firstRadioButton");
        auto* second = outletOf<QRadioButton>(window, "secondRadioButton");
        EXPECT_FALSE(outletOf<QWidget>(window, "radioButtonGroup")->isHidden());
        EXPECT_EQ(first->text(), "All pages");
        EXPECT_TRUE(first->isChecked());
        clickIndicator(second);
        // Checked while the window is still open, so the pair has to change on the click itself
        // and not when the question is answered.
        EXPECT_TRUE(second->isChecked());
        EXPECT_FALSE(first->isChecked());
        outletOf<QPushButton>(window, "firstButton")->click();
    });
    // The option carries data both ways: titles and flags go in, and the selection is written back
    // into the same object. The first test passes null for it and finds the radio group hidden.
    view_model::ConfirmToApplyRegisteredLayoutOption option;
    option.firstRadioButtonTitle = "All pages";
    option.secondRadioButtonTitle = "New pages";
    option.isSelectedFirstRadioButton = true;
    option.isSelectedSecondRadioButton = false;
    option.isEnableFirstRadioButton = true;
    option.isEnableSecondRadioButton = true;
    bool checked = false;
    EXPECT_EQ(handler->show(owner.get(), "Apply the layout?", "Layout", "OK", "Cancel", "", 1, 2,
                            false, checked, &option),
              1);
    // The flags went in as true and false and come back swapped, so both were written.
    EXPECT_FALSE(option.isSelectedFirstRadioButton);
    EXPECT_TRUE(option.isSelectedSecondRadioButton);
}

// The arrow keys move along the radio pair as the toolkit's radio buttons
// do: from the chosen one they choose the one moved to (the model clears
// the other), from an unchosen one they only move the focus, and they pass
// neither the pair's ends nor a disabled button.
TEST_F(ConfirmWindowTest, TheArrowKeysMoveAlongTheRadioPairChoosingAsTheyGo) {
    // Each row starts with the focus on the first button. "down from an unchosen one" begins with
    // neither chosen: the focus reaches the second button and both stay unchosen. "down to a
    // disabled one" leaves focus and choice on the first.
    const struct {
        const char* what;
        bool firstChosen;
        bool secondEnabled;
        Qt::Key key;
        const char* focused;
        bool firstAfter;
        bool secondAfter;
    } cases[] = {
        {"down from the chosen one", true, true, Qt::Key_Down, "secondRadioButton", false, true},
        {"right from the chosen one", true, true, Qt::Key_Right, "secondRadioButton", false, true},
        {"up past the first", true, true, Qt::Key_Up, "firstRadioButton", true, false},
        {"down from an unchosen one", false, true, Qt::Key_Down, "secondRadioButton", false, false},
        {"down to a disabled one", true, false, Qt::Key_Down, "firstRadioButton", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        whenShown([&](QWidget& window) {
            auto* first = outletOf<QRadioButton>(window, "firstRadioButton");
            // A widget has the keyboard focus only in the active window, so activation must come
            // before setFocus and the key.
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            first->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(first->hasFocus());
            QTest::keyClick(first, c.key);
            QWidget* focused = QApplication::focusWidget();
            // With no focus widget the name is empty, which matches no row and fails the check
            // without dereferencing null.
            EXPECT_EQ(focused ? focused->objectName().toStdString() : std::string(), c.focused);
            EXPECT_EQ(first->isChecked(), c.firstAfter);
            EXPECT_EQ(outletOf<QRadioButton>(window, "secondRadioButton")->isChecked(),
                      c.secondAfter);
            outletOf<QPushButton>(window, "firstButton")->click();
        });
        // Built anew for each row, because show writes the selection back into it.
        view_model::ConfirmToApplyRegisteredLayoutOption option;
        option.firstRadioButtonTitle = "All pages";
        option.secondRadioButtonTitle = "New pages";
        option.isSelectedFirstRadioButton = c.firstChosen;
        option.isSelectedSecondRadioButton = false;
        option.isEnableFirstRadioButton = true;
        option.isEnableSecondRadioButton = c.secondEnabled;
        bool checked = false;
        EXPECT_EQ(handler->show(nullptr, "Apply the layout?", "Layout", "OK", "Cancel", "", 1, 2,
                                false, checked, &option),
                  1);
        // The same outcome as seen in the window must also reach the caller's option.
        EXPECT_EQ(option.isSelectedFirstRadioButton, c.firstAfter);
        EXPECT_EQ(option.isSelectedSecondRadioButton, c.secondAfter);
    }
}

} // namespace
} // namespace qmk::ui
