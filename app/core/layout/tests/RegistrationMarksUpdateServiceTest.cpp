// The registration marks service over a counting relation manager and a
// recording owner: marks reach the owner inside one model operation, and an
// empty pointer opens none.
#include "qmk/core/layout/RegistrationMarksUpdateService.h"
#include "qmk/layout/IRegistrationMarksModifier.h"
#include "qmk/printjob/RegistrationMarks.h"

#include <gtest/gtest.h>

namespace qmk::service {
namespace {

// Runs the operation at once, counts it, and keeps inside true just while it runs.
class CountingRelationsForMarks : public model::IModelRelationManager {
public:
    MQTResult operateModel(const model::ModelOperation& operation) override {
        ++operations;
        inside = true;
        const MQTResult result = operation();
        inside = false;
        return result;
    }
    int operations = 0;
    bool inside = false;
};

// Copies the relation manager's inside flag on both calls, so a change made outside operateModel
// would leave changedInside false.
class RecordingMarksOwner : public model::IRegistrationMarksModifier {
public:
    explicit RecordingMarksOwner(const CountingRelationsForMarks& relations)
        : relations_(relations) {}
    void updateRegistrationMarks(const std::shared_ptr<model::RegistrationMarks>& marks) override {
        received = marks;
        changedInside = relations_.inside;
    }
    void updateIsUsingRegistrationMarks(bool isUsing) override {
        using_ = isUsing;
        changedInside = relations_.inside;
    }
    std::shared_ptr<model::RegistrationMarks> received;
    bool using_ = false;
    bool changedInside = false;

private:
    // A reference, so the relation manager must outlive the owner; the test declares it first.
    const CountingRelationsForMarks& relations_;
};

TEST(RegistrationMarksUpdateService, ChangesTheOwnerInsideOneOperationAndNothingForNoMarks) {
    CountingRelationsForMarks relations;
    RecordingMarksOwner owner(relations);
    RegistrationMarksUpdateService service(relations);

    // The count must stay 0: opening an operation and then doing nothing in it would already make
    // it 1.
    service.updateRegistrationMarks(nullptr, owner);
    EXPECT_EQ(relations.operations, 0);

    const auto marks = model::RegistrationMarks::create();
    service.updateRegistrationMarks(marks, owner);
    EXPECT_EQ(relations.operations, 1);
    // Compares the pointers, so the owner must have received the same marks object and not an
    // equal copy.
    EXPECT_EQ(owner.received, marks);
    EXPECT_TRUE(owner.changedInside);

    // Cleared so that the true left by the marks call cannot satisfy the last check.
    owner.changedInside = false;
    service.updateIsUsingRegistrationMarks(true, owner);
    // The counter runs on: 1 from the marks and 1 from the flag.
    EXPECT_EQ(relations.operations, 2);
    EXPECT_TRUE(owner.using_);
    EXPECT_TRUE(owner.changedInside);
}

} // namespace
} // namespace qmk::service
