// Observing one key of one view model.
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

// Writes each announcement it hears as "label will key" or "label did key" into a log owned by the
// test, so the tests can compare who was told what, and in which order. The tests subscribe these
// observers to one key of a rectangle view model, set values and read the log. Observers that
// share a log show their order relative to each other.
struct ScriptedObserver : ViewModelObserver {
    ScriptedObserver(std::string name, std::vector<std::string>& heard)
        : label(std::move(name))
        , log(&heard) {}

    std::string label;
    std::vector<std::string>* log;
    // Empty unless a test sets it. It lets a test change the subscriptions in the middle of an
    // announcement.
    std::function<void()> onWill;

    void valueWillChange(QMKObjectViewModel&, std::string_view key) override {
        log->push_back(label + " will " + std::string(key));
        // Calling an empty std::function throws, hence the check. The log line is already written
        // when the callback runs.
        if (onWill) {
            onWill();
        }
    }
    void valueDidChange(QMKObjectViewModel&, std::string_view key) override {
        log->push_back(label + " did " + std::string(key));
    }
};

TEST(QMKObjectViewModel, ObserversHearOnlyTheKeyTheySubscribedTo) {
    const auto rect = std::make_shared<QMKRectDoubleViewModel>();
    std::vector<std::string> log;
    ScriptedObserver widths("widths", log);
    rect->addObserver(widths, "width");
    rect->setLeft(1);
    rect->setWidth(2);
    EXPECT_EQ(log, (std::vector<std::string>{"widths will width", "widths did width"}));
    // The observer is destroyed before the rectangle, which was declared first, so its
    // subscription is ended here.
    rect->removeObserver(widths, "width");
}

TEST(QMKObjectViewModel, AnObserverAddedTwiceIsToldTwiceAndNeedsTwoRemovals) {
    const auto rect = std::make_shared<QMKRectDoubleViewModel>();
    std::vector<std::string> log;
    ScriptedObserver twice("o", log);
    rect->addObserver(twice, "top");
    rect->addObserver(twice, "top");
    rect->setTop(1);
    // Two subscriptions, each told before and after the change, make four lines.
    EXPECT_EQ(log.size(), 4u);
    rect->removeObserver(twice, "top");
    log.clear();
    rect->setTop(2);
    EXPECT_EQ(log.size(), 2u);
    rect->removeObserver(twice, "top");
    log.clear();
    rect->setTop(3);
    EXPECT_TRUE(log.empty());
}

TEST(QMKObjectViewModel, AnObserverRemovedDuringAnAnnouncementIsNotToldAgain) {
    const auto rect = std::make_shared<QMKRectDoubleViewModel>();
    std::vector<std::string> log;
    ScriptedObserver first("first", log);
    ScriptedObserver second("second", log);
    // Runs while the first observer hears "will", before the second one's turn. The second must
    // then miss both halves of the change.
    first.onWill = [&] { rect->removeObserver(second, "height"); };
    rect->addObserver(first, "height");
    rect->addObserver(second, "height");
    rect->setHeight(5);
    EXPECT_EQ(log, (std::vector<std::string>{"first will height", "first did height"}));
    rect->removeObserver(first, "height");
}

} // namespace
} // namespace qmk::ui
