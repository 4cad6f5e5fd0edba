// Windows that open windows: three dialogs deep, closed by their close box
// and by their presentation models, the order stack and the shell's items
// along the way, the same child announced twice, and the close box's veto.
#include "NestWindowsFixture.h"

#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/MQTShellActions.h"
#include "qmk/ui/shell/MQTWindowOrderManager.h"
#include "qmk/ui/shell/ModalRunner.h"
#include "qmk/ui/shell/PresentationModelUtils.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace qmk::ui {
namespace {

using shelltest::NestPresentationModel;
using shelltest::NestViewModel;

using NestedWindowsTest = shelltest::NestWindows;

// Opening a child blocks in that child's modal loop until it closes. Each step that acts on a
// child is therefore queued just before the call that opens it, and the lines after that call see
// the state left by the child's end. The depth goes 1, 2, 3, 4 on the way in and 3, 2, 1, 0 on the
// way out.
TEST_F(NestedWindowsTest, DialogsThreeDeepCloseOnceEachEndOneLoopAndPopOneWindow) {
    const auto root = NestPresentationModel::create(nullptr);
    root->setCaption("Main");
    const auto rootController = nestController();
    rootController->setModelObject(QMKViewModelUtils::viewModelFrom<NestViewModel>(root));
    MQTShellActions actions;
    actions.setMainWindow(rootController->window());
    MQTWindowOrderManager& order = MQTWindowOrderManager::sharedInstance();
    // Held outside the steps, so that the models outlive their windows and their counts can still
    // be read after the runs have ended.
    std::shared_ptr<NestPresentationModel> first, second, third;
    // A failed ASSERT inside a step leaves only that lambda, not the test; this flag shows that
    // the innermost step was really reached.
    bool reachedInnermost = false;

    inTheNextLoop([&] {
        ASSERT_TRUE(waitUntilShown(root));
        // Activation comes through the event loop, hence the wait. Seeing the item enabled here
        // gives meaning to the later check that it is disabled under a dialog.
        EXPECT_TRUE(QTest::qWaitFor([&] { return actions.aboutAction()->isEnabled(); }, kPatience))
            << "the main window is key: the shell's items are on";
        inTheNextLoop([&] {
            // The child is fetched in the step, not after the opening call, because the parent
            // drops its reference when the child closes.
            first = std::static_pointer_cast<NestPresentationModel>(root->getChild());
            ASSERT_TRUE(first && waitUntilShown(first));
            inTheNextLoop([&] {
                second = std::static_pointer_cast<NestPresentationModel>(first->getChild());
                ASSERT_TRUE(second && waitUntilShown(second));
                inTheNextLoop([&] {
                    third = std::static_pointer_cast<NestPresentationModel>(second->getChild());
                    ASSERT_TRUE(third && waitUntilShown(third));
                    reachedInnermost = true;
                    // The main window's run and one for each of the three dialogs.
                    EXPECT_EQ(ModalRunner::depth(), 4);
                    // The order lists the windows as they were opened, the front one last.
                    EXPECT_EQ(order.windows(),
                              (std::vector<QWidget*>{windowOf(root), windowOf(first),
                                                     windowOf(second), windowOf(third)}));
                    EXPECT_EQ(windowOf(third)->windowModality(), Qt::ApplicationModal);
                    // A dialog belongs to the window that opened it, not to the main window, so
                    // that it stays above its direct parent.
                    EXPECT_EQ(windowOf(third)->windowHandle()->transientParent(),
                              windowOf(second)->windowHandle());
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&] { return QApplication::activeWindow() == windowOf(third); },
                        kPatience));
                    for (QAction* action : {actions.aboutAction(), actions.jobManagerAction(),
                                            actions.quitAction()}) {
                        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
                    }
                    // The close box.
                    windowOf(third)->close();
                });
                // Returns only once the third window has closed, so the checks below need no
                // waiting.
                second->openChild();
                EXPECT_EQ(third->closed, 1);
                EXPECT_EQ(ModalRunner::depth(), 3);
                EXPECT_EQ(order.frontWindow(), windowOf(second));
                // The parent must let go of a closed child; the pointer in third is what keeps the
                // model readable here.
                EXPECT_EQ(second->getChild(), nullptr);
                // Closed by its presentation model (an OK button would do this).
                second->close();
            });
            first->openChild();
            // By now the second window has been closed from its model, and the count is the same
            // as for a close box: one.
            EXPECT_EQ(second->closed, 1);
            EXPECT_EQ(ModalRunner::depth(), 2);
            EXPECT_EQ(order.frontWindow(), windowOf(first));
            windowOf(first)->close();
        });
        root->openChild();
        EXPECT_EQ(first->closed, 1);
        EXPECT_EQ(ModalRunner::depth(), 1);
        EXPECT_EQ(order.windows(), (std::vector<QWidget*>{rootController->window()}));
        // Nothing else ends the main window's run; without this the call that started it would not
        // return.
        ModalRunner::stopModal();
    });
    // Starts the queued steps and blocks until the outermost of them stops the run.
    ModalRunner::runModalForWindow(rootController->window());

    EXPECT_TRUE(reachedInnermost);
    EXPECT_EQ(ModalRunner::depth(), 0);
    // The main window leaves the order when its run ends, although its controller is closed only
    // further down.
    EXPECT_TRUE(order.windows().empty());
    // Going back to a window after its child has closed must not count as loading or showing it
    // anew, so both counts stay at one.
    for (const auto* pm : {root.get(), first.get(), second.get(), third.get()}) {
        ASSERT_NE(pm, nullptr);
        EXPECT_EQ(pm->loaded, 1);
        EXPECT_EQ(pm->shown, 1);
    }
    EXPECT_EQ(third->closed, 1);
    rootController->close();
    EXPECT_EQ(root->closed, 1);
    rootController->close();
    EXPECT_EQ(root->closed, 1) << "close on a closed window does nothing";
}

// The view model is kept at hand here because the repeated announcement is made on it directly,
// while the child's own loop is running.
TEST_F(NestedWindowsTest, TheSameChildAnnouncedTwiceOpensOnceAndAVetoKeepsTheWindowOpen) {
    const auto root = NestPresentationModel::create(nullptr);
    const auto rootViewModel = QMKViewModelUtils::viewModelFrom<NestViewModel>(root);
    const auto rootController = nestController();
    rootController->setModelObject(rootViewModel);
    std::shared_ptr<NestPresentationModel> child;
    QWidget* childWindow = nullptr;

    inTheNextLoop([&] {
        inTheNextLoop([&] {
            child = std::static_pointer_cast<NestPresentationModel>(root->getChild());
            ASSERT_TRUE(child && waitUntilShown(child));
            childWindow = windowOf(child);
            // The view model tells its delegate again, without comparing.
            rootViewModel->childChanged(rootViewModel->child());
            // Still the root's run and the child's. Another opening would show as a deeper run, a
            // different window or a second load.
            EXPECT_EQ(ModalRunner::depth(), 2);
            EXPECT_EQ(windowOf(child), childWindow);
            EXPECT_EQ(child->loaded, 1);
            EXPECT_EQ(
                qobject_cast<QLabel*>(childWindow->findChild<QLabel*>("captionLabel"))->text(), "");
            // The label follows the caption after the repeated announcement too, so the window is
            // still bound to its model.
            child->setCaption("Inner");
            EXPECT_EQ(childWindow->findChild<QLabel*>("captionLabel")->text(), "Inner");

            // The refusal is asked for at each attempt: the first close leaves the window visible
            // and the count at 0, the second, with the flag cleared, goes through. That second
            // close is also what lets the opening call return.
            child->refuseClosing = true;
            childWindow->close();
            EXPECT_TRUE(childWindow->isVisible());
            EXPECT_EQ(child->closed, 0);
            child->refuseClosing = false;
            childWindow->close();
        });
        root->openChild();
        // One, not two: the refused attempt does not count as a close.
        EXPECT_EQ(child->closed, 1);
        ModalRunner::stopModal();
    });
    ModalRunner::runModalForWindow(rootController->window());
    EXPECT_EQ(ModalRunner::depth(), 0);
}

TEST_F(NestedWindowsTest, AnActionThatThrowsShowsTheErrorMessageForItsWindowAndGoesNoFurther) {
    const auto pm = NestPresentationModel::create(nullptr);
    const auto controller = nestController();
    controller->setModelObject(QMKViewModelUtils::viewModelFrom<NestViewModel>(pm));
    // The answer is set up before the action runs, since the message box is asked for within that
    // call.
    harness.answerMessageBox(common::MessageBoxResult::OK);

    EXPECT_NO_THROW(controller->runAction([] { throw std::runtime_error("no paper"); }));

    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    // The box shows the general message by its key, not the exception's own words.
    EXPECT_EQ(harness.messageBoxes()[0].text, "IDS_MESSAGE_ERR_ERROR_OCCURRED");
    // The box is given the presentation model as its parent, which ties it to the window whose
    // action failed.
    EXPECT_EQ(harness.messageBoxes()[0].parent, pm.get());
}

TEST_F(NestedWindowsTest, AWindowWithoutParentWindowIsShownOnItsOwn) {
    const auto lone = NestPresentationModel::create(nullptr);
    const auto controller = nestController();
    controller->setModelObject(QMKViewModelUtils::viewModelFrom<NestViewModel>(lone));
    // Shows the window without a modal run, so the checks follow directly and no step has to be
    // queued.
    QMKWindowController::setUpWindowController(*controller);
    EXPECT_EQ(controller->window()->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(QMKWindowController::getParentWindow(controller->modelObject()), nullptr);
    // No model gives no window, so a caller may ask on behalf of a missing parent.
    EXPECT_EQ(PresentationModelUtils::getWindow(nullptr), nullptr);
    EXPECT_EQ(PresentationModelUtils::getWindow(lone.get()), controller->window());
}

// Work that would open windows of its own (the start-up's questions) waits
// for the outermost run to end and then runs on a later turn, not inside
// the caller of a run that goes on with its answer.
TEST_F(NestedWindowsTest, WorkAskedForDuringRunsWaitsForTheOutermostRunToEnd) {
    int ran = 0;
    ModalRunner::whenNoneRuns([&] { ++ran; });
    EXPECT_EQ(ran, 1) << "with no run it runs at once";

    const auto root = NestPresentationModel::create(nullptr);
    const auto rootController = nestController();
    rootController->setModelObject(QMKViewModelUtils::viewModelFrom<NestViewModel>(root));
    // Starts at -1, a depth no run can have, so that the 0 expected at the end can come only from
    // the work itself.
    int depthWhenRun = -1;
    inTheNextLoop([&] {
        ASSERT_TRUE(waitUntilShown(root));
        inTheNextLoop([&] {
            const auto child = std::static_pointer_cast<NestPresentationModel>(root->getChild());
            ASSERT_TRUE(child && waitUntilShown(child));
            // Asked for at depth 2, so closing the child below leaves one run still going and the
            // work has to go on waiting.
            ModalRunner::whenNoneRuns([&] {
                ++ran;
                depthWhenRun = ModalRunner::depth();
            });
            child->close();
        });
        root->openChild();
        // What the child's end queued (zero timers and posted events) is
        // taken before the look.
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        EXPECT_EQ(ran, 1) << "the outer run still goes on";
        ModalRunner::stopModal();
    });
    ModalRunner::runModalForWindow(rootController->window());
    // The run is over but no event has been handled since, so the work is still pending; the wait
    // below turns the event loop and lets it run.
    EXPECT_EQ(ran, 1) << "not inside the caller of the run";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran == 2; }, kPatience));
    EXPECT_EQ(depthWhenRun, 0);
}

} // namespace
} // namespace qmk::ui
