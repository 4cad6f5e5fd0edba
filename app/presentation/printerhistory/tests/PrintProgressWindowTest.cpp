// The print progress window over a print mediator that prints nothing: the
// copies line, the counters taken at binding and followed afterwards, the
// refused close and the end of the print.
#include "PrintDialogOwner.h"

#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/PrintMediator.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using presentationtest::WindowRun;

// Passes null for every collaborator, leaving the category as the one real argument. That is
// enough for tests that set and read counters but never start a print.
std::shared_ptr<model::PrintMediator> idleMediator() {
    return model::PrintMediator::create(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        model::kCategoryStandard, nullptr, nullptr, nullptr);
}

class PrintProgressWindow : public PresentationTest {};

TEST_F(PrintProgressWindow, ShowsTheCopiesLineFromTwoCopiesAndKeepsTheCountUnsigned) {
    struct Case {
        int copies;
        bool visible;
    };
    // The line starts at two copies. For -1 the count reads 4294967295 as an unsigned number, yet
    // the line must stay hidden, so visibility has to be decided on the signed value.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{0, false}, Case{-1, false}}) {
        const auto window =
            PrintProgressWindowPresentationModel::create(nullptr, c.copies, idleMediator(), true);
        EXPECT_EQ(window->getCopiesVisibility(), c.visible) << c.copies;
        EXPECT_EQ(window->getCopiesNumber(), static_cast<uint32_t>(c.copies)) << c.copies;
        EXPECT_TRUE(window->getCrpMessageVisibility());
        EXPECT_EQ(window->getResult(), MQTResult::Nothing);
    }
}

TEST_F(PrintProgressWindow, TakesTheMediatorsCountersAtOnceAndFollowsThemWithoutEchoes) {
    const auto mediator = idleMediator();
    // Set before the window exists, so the values can reach it only through the reading done at
    // binding, not through a later change.
    mediator->setCurrentPageNumber(3);
    mediator->setTotalPageCount(10);
    mediator->setCurrentPrintProgressValue(40);
    const auto window = PrintProgressWindowPresentationModel::create(nullptr, 1, mediator, false);
    EXPECT_EQ(window->getCurrentPageNumber(), 3);
    EXPECT_EQ(window->getMaxPageNumber(), 10u);
    EXPECT_EQ(window->getCurrentPrintProgressValue(), 40);
    const auto bound = harness.callsOf(*window);
    // Binding must announce each counter once; a second call would mean the value was taken twice.
    EXPECT_EQ(std::count(bound.begin(), bound.end(), "CurrentPageNumberChanged"), 1);
    EXPECT_EQ(std::count(bound.begin(), bound.end(), "MaxPageNumberChanged"), 1);

    harness.clearCalls();
    mediator->setCurrentPageNumber(4);
    mediator->setCurrentPrintProgressValue(55);
    EXPECT_EQ(window->getCurrentPageNumber(), 4);
    EXPECT_EQ(window->getCurrentPrintProgressValue(), 55);
    // The whole list is compared, so an extra callback or another order fails. The total was not
    // changed and must not be announced again.
    EXPECT_EQ(
        harness.callsOf(*window),
        (std::vector<std::string>{"CurrentPageNumberChanged", "CurrentPrintProgressValueChanged"}));

    // A page the window hands over reaches the mediator and comes back to
    // nobody: no callback from the view's own change.
    harness.clearCalls();
    // This is the opposite direction, from window to mediator. The mediator's change notice
    // returns to the window, which must not pass it on to the view that caused it.
    window->setFromViewModelCurrentPageNumber(6);
    EXPECT_EQ(mediator->getCurrentPageNumber(), 6);
    EXPECT_TRUE(harness.callsOf(*window).empty());
}

TEST_F(PrintProgressWindow, RefusesTheUsersCloseAndClosesWithTheResultOfTheFinishedPrint) {
    const auto owner = PrintDialogOwner::create();
    const auto window =
        PrintProgressWindowPresentationModel::create(owner.get(), 1, idleMediator(), false);
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        EXPECT_FALSE(run.pressCloseButton());
        // A stop request, even repeated, does not close the window; it keeps waiting for the print
        // to report its end.
        window->stopPrint();
        window->stopPrint();
        EXPECT_TRUE(window->isWindowOpen());
        // The one step in this script that closes the window. It also supplies the result, which
        // lets setProgressWindow() return.
        window->printFinishedCallback(MQTResult::Cancel);
    });
    owner->setProgressWindow(window);
    EXPECT_EQ(owner->getProgressWindow(), nullptr);
    EXPECT_FALSE(window->isWindowOpen());
    EXPECT_EQ(window->getResult(), MQTResult::Cancel);
}

} // namespace
} // namespace qmk::view_model
