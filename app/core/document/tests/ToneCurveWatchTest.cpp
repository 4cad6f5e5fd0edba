// The tone-curve watch over real correction settings and a real undo
// history: an edit refreshes the preview and the favourite only after the
// start-up, and empties the history in any case.
#include "RecordingRelationUpdater.h"

#include "qmk/color/CorrectionSettings.h"
#include "qmk/color/ToneCurveSet.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/ToneCurveWatch.h"
#include "qmk/layout/Memento.h"
#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

// Joins the watch to real settings and a real history, while the updater just records which
// follow-ups ran.
class ToneCurveEdits : public ::testing::Test {
protected:
    // The settings, history, relation manager and container are put into the context before the
    // watch starts, so that it finds them when it subscribes and when an edit reaches it.
    void SetUp() override {
        auto& context = tracked.context;
        context.correctionSettings = CorrectionSettings::create();
        context.operationHistory = OperationHistory::create();
        context.relationManager = &updater;
        context.container = context.makeServiceContainer(nullptr);
        watch.startWatching();
    }
    // Gives the history one entry, so that a size of 0 afterwards proves it was emptied.
    void pushSnapshot() {
        tracked.context.operationHistory->push(
            std::make_unique<Memento>(FavoriteInfo::create(FavoriteTypeCustom, "a", "a", nullptr)));
    }
    // Changes a curve deep inside the settings. The watch is not called directly and has to learn
    // of it through the observers.
    void editCurve(const char* name) {
        tracked.context.correctionSettings->getToneCurves()->getRgb()->setName(name);
    }

    // The updater and the watch are built on this context, so it must be declared before them and
    // destroyed after them.
    modeltest::TrackedModels tracked;
    modeltest::RecordingRelationUpdater updater{tracked.context};
    ToneCurveWatch watch{tracked.context, updater};
};

// The same edit is made twice, before and after the starting flag is cleared. The history is
// emptied both times; the two follow-ups run just the second time, once each and in the listed
// order.
TEST_F(ToneCurveEdits, RefreshNothingDuringStartUpAndThePreviewOnceAfterIt) {
    pushSnapshot();
    editCurve("during start-up");
    EXPECT_TRUE(updater.ran.empty());
    EXPECT_EQ(tracked.context.operationHistory->size(), 0u);

    tracked.context.starting = false;
    pushSnapshot();
    editCurve("after start-up");
    EXPECT_EQ(updater.ran, (std::vector<int>{15, 16}));
    EXPECT_EQ(tracked.context.operationHistory->size(), 0u);
}

// A stopped proxy holds the change back, and restarting it reports that something was missed. The
// caller then has to act on that answer, as no follow-up has run by itself.
TEST_F(ToneCurveEdits, WhilePausedAreOnlyRemembered) {
    tracked.context.starting = false;
    watch.proxyObserver()->stopObserving();
    editCurve("paused");
    EXPECT_TRUE(updater.ran.empty());
    EXPECT_TRUE(watch.proxyObserver()->restartObservingAndReturnChanged());

    // Another proxy's report is not the watch's own.
    ProxyObserver stranger(&watch);
    watch.proxyObserverRecievePropertyChanged(&stranger, PropertyId{1}, nullptr, nullptr);
    EXPECT_TRUE(updater.ran.empty());
}

} // namespace
} // namespace qmk::model
