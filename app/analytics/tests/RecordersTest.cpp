// The collaboration recorder reports its event through the installed
// manager, completed as the client manager completes it.
#include "qmk/analytics/EventBuilderParam.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GARecordService.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::common {
namespace {

// Passes the raw arguments through EventBuilderParam::create before keeping them, so the tests see
// the completed category, label and value and not just what the service handed over.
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
    // The service finds its manager through GAManager::instance(), so the recorder has to be
    // installed before the call and removed before it is destroyed.
    void SetUp() override { GAManager::setInstance(&ga); }
    void TearDown() override { GAManager::setInstance(nullptr); }
    EventRecorder ga;
};

TEST_F(RecordersTest, ACollaborationStartUpIsLabelledWithTheTextAndVersion) {
    service::GARecordService().recordEventAtCollabCollaborationStartup(5, 0, "Photoshop CC");
    ASSERT_EQ(ga.events.size(), 1u);
    EXPECT_EQ(ga.events[0].action, "Collab");
    // The service passes no category; this one is filled in by create from the action.
    EXPECT_EQ(ga.events[0].category, "AppStartOther");
    EXPECT_EQ(ga.events[0].label, "Photoshop CC 5.0");
    EXPECT_EQ(ga.events[0].value, 1);
}

} // namespace
} // namespace qmk::common
