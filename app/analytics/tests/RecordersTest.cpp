// The undo and collaboration recorders report their events through the
// installed manager, completed as the client manager completes them.
#include "qmk/analytics/EventBuilderParam.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GARecordService.h"
#include "qmk/analytics/OperationHistoryEventRecorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::common {
namespace {

struct EventRecorder : GAManager {
    std::vector<EventBuilderParam> events;
    void recordEventInfo(const std::string& action, const std::string& label,
                         std::int64_t value) override {
        EventBuilderParam p;
        p.create(action, label, value);
        events.push_back(p);
    }
};

class RecordersTest : public ::testing::Test {
protected:
    void SetUp() override { GAManager::setInstance(&ga); }
    void TearDown() override { GAManager::setInstance(nullptr); }
    EventRecorder ga;
};

TEST_F(RecordersTest, UndoEventsCarryTheirLabelNoValueAndTheUserExperienceCategory) {
    model::OperationHistoryEventRecorder recorder;
    model::IOperationHistoryEventRecorder& history = recorder;
    history.startUndo();
    history.undoAllOperation();
    history.clearOperationHistory();
    ASSERT_EQ(ga.events.size(), 3u);
    const char* labels[] = {"InUse", "Consumed", "Cleared"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ga.events[i].action, "Undo");
        EXPECT_EQ(ga.events[i].label, labels[i]);
        EXPECT_EQ(ga.events[i].category, "User_Experience");
        EXPECT_EQ(ga.events[i].value, EVENT_VALUE_NODATA);
    }
}

TEST_F(RecordersTest, ACollaborationStartUpIsLabelledWithTheTextAndVersion) {
    service::GARecordService().recordEventAtCollabCollaborationStartup(5, 0, "Photoshop CC");
    ASSERT_EQ(ga.events.size(), 1u);
    EXPECT_EQ(ga.events[0].action, "Collab");
    EXPECT_EQ(ga.events[0].category, "AppStartOther");
    EXPECT_EQ(ga.events[0].label, "Photoshop CC 5.0");
    EXPECT_EQ(ga.events[0].value, 1);
}

} // namespace
} // namespace qmk::common
