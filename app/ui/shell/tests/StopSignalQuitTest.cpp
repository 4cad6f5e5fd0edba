// A quit from outside with windows open: the innermost first, each by its
// close box (a message box of its own exec by its Cancel), one that refuses
// waited for until it closes itself, a window a caller opens meanwhile closed
// in its turn, the outer window only after its inner one's caller has gone
// on, and the quit last, asked for once.
#include "NestWindowsFixture.h"

#include "qmk/platform/qt/QtDialogs.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/ModalRunner.h"
#include "qmk/ui/shell/PresentationModelUtils.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/shell/StopSignalQuit.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using shelltest::NestPresentationModel;
using shelltest::NestViewModel;

class StopSignalQuitTest : public shelltest::NestWindows {
protected:
    static std::shared_ptr<NestPresentationModel>
    childOf(const std::shared_ptr<NestPresentationModel>& pm) {
        return std::static_pointer_cast<NestPresentationModel>(pm->getChild());
    }
};

TEST_F(StopSignalQuitTest, ClosesTheWindowsInnermostFirstWaitsForOneThatRefusesThenQuits) {
    // The main window, a dialog, a progress-like dialog that refuses its
    // close box while its work goes on, and over it a question.
    const auto root = NestPresentationModel::create(nullptr);
    const auto rootController = nestController();
    rootController->setModelObject(QMKViewModelUtils::viewModelFrom<NestViewModel>(root));
    std::shared_ptr<NestPresentationModel> first, second, later;
    std::vector<std::string> steps;
    std::optional<common::MessageBoxResult> answer;
    int quits = 0;
    StopSignalQuit stop([&] { return rootController->window(); },
                        [&] {
                            if (quits++ == 0) {
                                steps.push_back("quit");
                                // The main loop ends.
                                ModalRunner::stopModal();
                            }
                        });

    inTheNextLoop([&] {
        ASSERT_TRUE(waitUntilShown(root));
        inTheNextLoop([&] {
            first = childOf(root);
            ASSERT_TRUE(first && waitUntilShown(first));
            inTheNextLoop([&] {
                second = childOf(first);
                ASSERT_TRUE(second && waitUntilShown(second));
                second->refuseClosing = true;
                // The signal comes while the question waits for an answer;
                // a second one changes nothing.
                inTheNextLoop([&] {
                    ASSERT_TRUE(QTest::qWaitFor(
                        [] {
                            return QApplication::activeModalWidget() != nullptr &&
                                   !ModalRunner::runsFor(QApplication::activeModalWidget());
                        },
                        kPatience));
                    EXPECT_TRUE(stop.start());
                    EXPECT_FALSE(stop.start());
                    EXPECT_TRUE(stop.started());
                });
                // Yes and No: the box has no Escape and refuses a close.
                platform::QtMessageBox box(ModalRunner::runDialog);
                answer = box.show(second.get(), "Add a printer now?", "",
                                  common::MessageBoxButton::YesNo, common::MessageBoxImage::Warning,
                                  common::MessageBoxResult::Yes);
                steps.push_back("question answered");
                // Back in the refusing window's run: its close box is asked
                // and refused; it stays until its work has stopped.
                EXPECT_TRUE(QTest::qWaitFor([&] { return second->closeAsked == 1; }, kPatience));
                EXPECT_TRUE(windowOf(second)->isVisible());
                EXPECT_EQ(quits, 0);
                second->refuseClosing = false;
                steps.push_back("work stopped");
                second->close();
                // A step before this run has returned to its caller leaves
                // the window beneath alone.
                stop.step();
                EXPECT_EQ(first->closeAsked, 0);
            });
            first->openChild();
            steps.push_back("refusing window gone");
            EXPECT_EQ(second->closed, 1);
            EXPECT_EQ(first->closed, 0) << "the outer window waits for its inner one's caller";
            // The caller opens another window before it returns.
            later = nullptr;
            inTheNextLoop([&] { later = childOf(first); });
            first->openChild();
            steps.push_back("later window gone");
            ASSERT_NE(later, nullptr);
            EXPECT_EQ(later->closeAsked, 1);
            EXPECT_EQ(later->closed, 1);
        });
        root->openChild();
        steps.push_back("first window gone");
        EXPECT_EQ(first->closeAsked, 1);
        EXPECT_EQ(first->closed, 1);
        EXPECT_EQ(quits, 0) << "no quit while a window is open";
    });
    ModalRunner::runModalForWindow(rootController->window());

    EXPECT_EQ(answer, common::MessageBoxResult::No) << "the answer of a box left without one";
    EXPECT_EQ(steps,
              (std::vector<std::string>{"question answered", "work stopped", "refusing window gone",
                                        "later window gone", "first window gone", "quit"}));
    EXPECT_EQ(root->closeAsked, 0) << "the main window is left to the quit";
    EXPECT_EQ(ModalRunner::depth(), 0);
    rootController->close();
}

TEST_F(StopSignalQuitTest, WithNoWindowOpenQuitsAtOnceAndAsksAgainUntilItIsReady) {
    int quits = 0;
    StopSignalQuit stop([] { return nullptr; }, [&] { ++quits; });
    EXPECT_FALSE(stop.started());
    EXPECT_TRUE(stop.start());
    EXPECT_EQ(quits, 1);
    // A quit that could not end the program yet (a start still launching)
    // is asked again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return quits >= 3; }, kPatience));
    EXPECT_FALSE(stop.start());
}

} // namespace
} // namespace qmk::ui
