// The stack of modal windows and the order it restores on screen.
#include "ShellTestModels.h"

#include "qmk/ui/shell/MQTWindowOrderManager.h"
#include "qmk/ui/shell/ModalRunner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qmk::ui {
namespace {

class WindowOrderManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& window : windows) {
            window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
            window->setWindowModality(Qt::ApplicationModal);
            window->show();
        }
        // The focus the windows take as they show is handled while the
        // stack is still empty, not by the first events a case lets run.
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        while (order.frontWindow()) {
            order.pop();
        }
        order.setStackingOrder({});
    }

    QWidget* a() { return windows[0].get(); }
    QWidget* b() { return windows[1].get(); }
    QWidget* c() { return windows[2].get(); }
    void pushAll() {
        for (auto& window : windows) {
            order.push(window.get());
        }
    }

    // The application before the order, which follows its focus as it
    // does in the program (whichever case makes it first).
    QApplication& application = shelltest::shellTestApplication();
    MQTWindowOrderManager& order = MQTWindowOrderManager::sharedInstance();
    std::unique_ptr<QWidget> windows[3];
};

TEST_F(WindowOrderManagerTest, PushAndPopKeepTheInnermostWindowInFront) {
    order.pop();
    EXPECT_EQ(order.frontWindow(), nullptr);
    pushAll();
    EXPECT_EQ(order.frontWindow(), c());
    order.pop();
    EXPECT_EQ(order.frontWindow(), b());
    EXPECT_EQ(order.windows(), (std::vector<QWidget*>{a(), b()}));
}

TEST_F(WindowOrderManagerTest, TheStackIsInOrderWhenEachWindowLiesInFrontOfTheOneBeforeIt) {
    pushAll();
    const struct {
        std::vector<QWidget*> frontToBack;
        bool needsCorrection;
    } cases[] = {
        {{c(), b(), a()}, false},
        {{c(), b(), a(), nullptr}, false},
        {{b(), c(), a()}, true},
        {{a(), b(), c()}, true},
        {{c(), a()}, true}, // b is not on screen while a is
        {{}, false},        // nothing on screen: all lie behind alike
    };
    for (const auto& one : cases) {
        order.setStackingOrder([&] { return one.frontToBack; });
        EXPECT_EQ(order.determineNeedsToCorrectOrder(), one.needsCorrection);
    }
}

TEST_F(WindowOrderManagerTest, AModalWindowOutOfTurnPutsTheStackBackOnALaterTurn) {
    pushAll();
    order.noteOrderedFront(c());
    order.noteOrderedFront(b());
    order.noteOrderedFront(a());
    ASSERT_TRUE(order.determineNeedsToCorrectOrder());

    b()->setWindowModality(Qt::NonModal);
    order.windowDidBecomeMain(b());
    order.windowDidBecomeMain(c()); // the front window itself
    QCoreApplication::processEvents();
    EXPECT_EQ(order.stackingOrder(), (std::vector<QWidget*>{a(), b(), c()}))
        << "a window below the modal level and the front window start nothing";

    order.windowDidBecomeMain(a());
    EXPECT_EQ(order.stackingOrder(), (std::vector<QWidget*>{a(), b(), c()}))
        << "never inside the notification";
    QCoreApplication::processEvents();
    EXPECT_EQ(order.stackingOrder(), (std::vector<QWidget*>{c(), b(), a()}));
    EXPECT_FALSE(order.determineNeedsToCorrectOrder());
}

// A file dialog or message box opened from a modal window (the profile
// dialog of the preferences) runs its own exec: the window beneath must not
// be ordered over it when the dialog takes the focus, which also took the
// typed keys away from it.
TEST_F(WindowOrderManagerTest, ADialogOpenedFromAModalWindowStaysInFrontAsItTakesTheFocus) {
    order.push(a());
    order.noteOrderedFront(a());
    QDialog dialog(nullptr);
    dialog.setWindowModality(Qt::ApplicationModal);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(order.frontWindow(), &dialog);
        order.windowDidBecomeMain(&dialog);
        QCoreApplication::processEvents();
        ASSERT_FALSE(order.stackingOrder().empty());
        EXPECT_EQ(order.stackingOrder().front(), &dialog)
            << "the window beneath was ordered over the dialog";
        dialog.done(7);
    });
    EXPECT_EQ(ModalRunner::runDialog(dialog), 7);
    EXPECT_EQ(order.frontWindow(), a()) << "the dialog left the stack as it closed";
    EXPECT_EQ(order.stackingOrder().front(), a()) << "the window beneath is in front again";
}

} // namespace
} // namespace qmk::ui
