// The undo history's recorder reports each use of undo as one event through
// the installed manager, completed as the client manager completes it.
#include "qmk/userdata/OperationHistoryEventRecorder.h"

#include "qmk/analytics/EventBuilderParam.h"
#include "qmk/analytics/GAManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

// Builds each event with the parameter type's own create, so the category and value the test
// checks are the ones that call fills in, not values made up here.
struct UndoEventRecorder : common::GAManager {
    std::vector<common::EventBuilderParam> events;
    void recordEventInfo(const std::string& action, const std::string& label,
                         std::int64_t value) override {
        common::EventBuilderParam p;
        p.create(action, label, value);
        events.push_back(p);
    }
};

TEST(OperationHistoryEventRecorder, UndoEventsCarryTheirLabelNoValueAndTheUserExperienceCategory) {
    UndoEventRecorder ga;
    // The installed manager is a plain pointer to a local, so it has to be taken out again before
    // ga goes out of scope.
    common::GAManager::setInstance(&ga);
    OperationHistoryEventRecorder recorder;
    IOperationHistoryEventRecorder& history = recorder;
    history.startUndo();
    history.undoAllOperation();
    history.clearOperationHistory();
    // Uninstalled before the ASSERT below, which returns from the test on failure and would leave
    // the pointer on a dead object.
    common::GAManager::setInstance(nullptr);
    ASSERT_EQ(ga.events.size(), 3u);
    const char* labels[] = {"InUse", "Consumed", "Cleared"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ga.events[i].action, "Undo");
        EXPECT_EQ(ga.events[i].label, labels[i]);
        EXPECT_EQ(ga.events[i].category, "User_Experience");
        EXPECT_EQ(ga.events[i].value, common::EVENT_VALUE_NODATA);
    }
}

} // namespace
} // namespace qmk::model
