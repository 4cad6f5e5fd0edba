// The colour adjustment panel's services over real corrections and a real
// undo history: each change is one model operation and empties the history,
// also when the value does not change; a slider drag's start and end do
// nothing.
#include "qmk/core/color/CorrectionSettingOperationService.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/core/color/CorrectionSetingsUpdateService.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MediatorContext.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/layout/Memento.h"
#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qmk::application_service {
namespace {

// Takes the place of the relation manager: it runs the operation at once and counts it, so a test
// can see whether a change went through operateModel. An empty operation is counted as well, but
// answers InvalidParameter.
class OperationCounter : public model::IModelRelationManager {
public:
    MQTResult operateModel(const model::ModelOperation& operation) override {
        ++operations;
        return operation ? operation() : MQTResult::InvalidParameter;
    }
    int operations = 0;
};

// Connects real corrections and a real history to the counter through the context. The counter is
// declared first and so destroyed last, after the context that holds its address and the container
// made from that context.
class CorrectionOperations : public ::testing::Test {
protected:
    void SetUp() override {
        context.correctionSettings = model::CorrectionSettings::create();
        context.operationHistory = model::OperationHistory::create();
        context.relationManager = &counter;
        // Made last, when the context already holds the corrections, the history and the counter
        // that the services are to work with.
        container = context.makeServiceContainer(nullptr);
    }
    // Each call builds a new service from newly made parts, which the service then owns. The
    // corrections and the history behind them belong to the context, so a later service finds what
    // an earlier one has changed.
    CorrectionSettingOperationService makeService() const {
        return CorrectionSettingOperationService(container->operationHistoryService(),
                                                 container->correctionSetingsUpdateService(),
                                                 container->patternPrintService());
    }
    // Gives the history one entry to lose; without it, a size of 0 after a change would prove
    // nothing.
    void pushSnapshot() {
        context.operationHistory->push(std::make_unique<model::Memento>(
            model::FavoriteInfo::create(model::FavoriteTypeCustom, "a", "a", nullptr)));
    }
    model::CorrectionSettings& corrections() { return *context.correctionSettings; }

    OperationCounter counter;
    model::MediatorContext context;
    std::shared_ptr<service::Container> container;
};

// In each case change calls the service, read fetches the value back from the corrections
// themselves, and expected is what must be found there. The corrections are not reset between
// cases, but each case sets a different value.
TEST_F(CorrectionOperations, EveryValueChangeLandsInTheCorrectionsAndEmptiesTheUndoHistory) {
    struct Case {
        std::string name;
        std::function<void(CorrectionSettingOperationService&)> change;
        std::function<int(const model::CorrectionSettings&)> read;
        int expected;
    };
    const std::vector<Case> cases = {
        {"brightness", [](auto& s) { s.updateBrightness(12); },
         [](const auto& c) { return c.getBrightness(); }, 12},
        {"contrast", [](auto& s) { s.updateContrast(-8); },
         [](const auto& c) { return c.getContrast(); }, -8},
        {"cyan", [](auto& s) { s.updataColorBalanceC(3); },
         [](const auto& c) { return c.getColorBalanceC(); }, 3},
        {"magenta", [](auto& s) { s.updataColorBalanceM(-4); },
         [](const auto& c) { return c.getColorBalanceM(); }, -4},
        {"yellow", [](auto& s) { s.updataColorBalanceY(5); },
         [](const auto& c) { return c.getColorBalanceY(); }, 5},
        {"highlight", [](auto& s) { s.updateHighlight(6); },
         [](const auto& c) { return c.getHighlight(); }, 6},
        {"shadow", [](auto& s) { s.updatetShadow(-7); },
         [](const auto& c) { return c.getShadow(); }, -7},
        {"darker tone", [](auto& s) { s.updateApplyDarkerTone(true); },
         [](const auto& c) { return c.getApplyDarkerTone() ? 1 : 0; }, 1},
        {"darker tone value", [](auto& s) { s.updateDarkerToneValue(2); },
         [](const auto& c) { return c.getDarkerToneValue(); }, 2},
        {"toning point",
         [](auto& s) { s.updateMonochromePoint(model::Point::create(model::Point(9, -9))); },
         [](const auto& c) { return c.getMonochromePoint() ? c.getMonochromePoint()->getX() : 0; },
         9},
    };
    for (const auto& c : cases) {
        pushSnapshot();
        // The counter runs on through all cases, so only the difference from this point counts.
        const int before = counter.operations;
        // A named local, because change takes a non-const reference, which a temporary could not
        // bind to.
        auto service = makeService();
        c.change(service);
        EXPECT_EQ(c.read(corrections()), c.expected) << c.name;
        EXPECT_EQ(context.operationHistory->size(), 0u) << c.name;
        EXPECT_FALSE(context.operationHistory->isUndoStatus()) << c.name;
        // Asks only for more operations than before: one change passes through both the history
        // and the update service, and the test does not fix how many operations that adds up to.
        EXPECT_GT(counter.operations, before) << c.name;
    }
    // The cases above left brightness at 12 and shadow at -7, so the zeros expected below can only
    // come from the reset.
    pushSnapshot();
    makeService().resetCorrection();
    EXPECT_EQ(corrections().getBrightness(), 0);
    EXPECT_EQ(corrections().getShadow(), 0);
    EXPECT_EQ(context.operationHistory->size(), 0u);
}

TEST_F(CorrectionOperations, AnUnchangedValueStillRunsAnOperationAndEmptiesTheHistory) {
    makeService().updateBrightness(4);
    // Pushed after the first change, which empties the history itself; the second call, with the
    // same 4, has to remove this snapshot.
    pushSnapshot();
    const int before = counter.operations;
    makeService().updateBrightness(4);
    EXPECT_GT(counter.operations, before);
    EXPECT_EQ(corrections().getBrightness(), 4);
    EXPECT_EQ(context.operationHistory->size(), 0u);
}

TEST_F(CorrectionOperations, ASliderDragsStartAndEndChangeNothing) {
    makeService().updateContrast(3);
    // Pushed after the contrast change for the same reason; the size of 1 expected below is this
    // snapshot, still in place.
    pushSnapshot();
    const int before = counter.operations;
    auto service = makeService();
    service.startChangeColorParameterContinuous();
    service.endChangeColorParameterContinuous();
    EXPECT_EQ(counter.operations, before);
    EXPECT_EQ(context.operationHistory->size(), 1u);
    EXPECT_EQ(corrections().getContrast(), 3);
}

TEST_F(CorrectionOperations, TheUpdateServiceRunsEachChangeAsOneModelOperation) {
    // The update service is used directly, without the history around it, so the count can be
    // exact: two calls with the same 11 give 2 operations.
    const auto service = container->correctionSetingsUpdateService();
    ASSERT_TRUE(service);
    service->updateContrast(11);
    service->updateContrast(11);
    EXPECT_EQ(counter.operations, 2);
    EXPECT_EQ(corrections().getContrast(), 11);
    // Without the corrections the container makes none.
    context.correctionSettings.reset();
    // A new container is made from the context, as the fixture's own was built while the
    // corrections still existed.
    EXPECT_EQ(context.makeServiceContainer(nullptr)->correctionSetingsUpdateService(), nullptr);
}

} // namespace
} // namespace qmk::application_service
