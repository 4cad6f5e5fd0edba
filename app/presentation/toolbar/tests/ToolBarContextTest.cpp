// The tool bar's paging context over a real layout information and frame set.
#include "qmk/presentation/toolbar/ToolBarContextPresentationModel.h"

#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/gallerywrap/GWFrameSetBase.h"
#include "qmk/layout/LayoutInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qmk::view_model {
namespace {

// The context's announcements, in order.
class ContextLog : public model::Observer {
public:
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        ids.push_back(id);
        originators.push_back(originator);
    }
    // Filled together with the originators, so the same index in both lists belongs to one
    // announcement.
    std::vector<model::PropertyId> ids;
    std::vector<model::Observer*> originators;
};

// Filled by position in shownOf and in the tests, so reordering the fields would silently swap
// flags such as previous and next.
struct Shown {
    bool add, remove;
    model::LayoutOrientation orient;
    bool previous, next;
    uint32_t page, count;
    bool visible;
};

Shown shownOf(const ToolBarContextPresentationModel& context) {
    return {context.getIsPageAddEnable(),      context.getIsPageDeleteEnable(),
            context.getPaperOrient(),          context.getIsGotoPreviousPageEnable(),
            context.getIsGotoNextPageEnable(), context.getCurrentPageNum(),
            context.getTotalPageCount(),       context.getIsPageAddDeleteVisibility()};
}

// Compares field by field with checks that go on after a failure, so one run names each wrong
// value.
void expectShown(const ToolBarContextPresentationModel& context, const Shown& want) {
    const Shown got = shownOf(context);
    EXPECT_EQ(got.add, want.add);
    EXPECT_EQ(got.remove, want.remove);
    EXPECT_EQ(got.orient, want.orient);
    EXPECT_EQ(got.previous, want.previous);
    EXPECT_EQ(got.next, want.next);
    EXPECT_EQ(got.page, want.page);
    EXPECT_EQ(got.count, want.count);
    EXPECT_EQ(got.visible, want.visible);
}

// The two sources lead to different values in all eight fields of Shown, for example page 2 of 3
// against page 4 of 4, so a value left over from the other source is noticed. Setters that are not
// called count too: the layout's previous flag stays off while the frame set's is on.
struct ContextBench {
    std::shared_ptr<ToolBarContextPresentationModel> context =
        ToolBarContextPresentationModel::create();
    std::shared_ptr<model::LayoutInfo> layout = model::LayoutInfo::create();
    std::shared_ptr<model::GWFrameSet> frames =
        qmk::createInstance<model::GWFrameSet, model::GWFrameSetBase>();
    ContextLog log;

    ContextBench() {
        layout->setIsPageAddEnable(true);
        layout->setIsPageDeleteEnable(true);
        layout->setPaperOrient(model::LayoutOrientationLandscape);
        layout->setIsGotoNextPageEnable(true);
        layout->setCurrentPageNum(2);
        layout->setTotalPageCount(3);
        frames->setIsGotoPreviousPageEnable(true);
        frames->setCurrentPageNum(4);
        frames->setTotalPageCount(4);
        context->addObserver(&log);
    }
    // The context was given the address of a member, so it has to let go here, before the log is
    // destroyed as the first of the members.
    ~ContextBench() { context->removeObserver(&log); }
};

TEST(ToolBarContext, BeforeTheFirstSwitchEveryValueIsOffAndZero) {
    // Both sources are already filled, so the zeros show that the context takes nothing from them
    // before a switch.
    ContextBench bench;
    expectShown(*bench.context,
                {false, false, model::LayoutOrientationPortrait, false, false, 0, 0, false});
}

TEST(ToolBarContext, EachModeShowsExactlyItsSourcesValues) {
    ContextBench bench;
    const Shown layoutShown{true, true, model::LayoutOrientationLandscape, false, true, 2, 3, true};
    const Shown framesShown{false, false, model::LayoutOrientationPortrait, true, false, 4,
                            4,     false};
    bench.context->switchDefaultMode(bench.layout, model::kCategoryStandard);
    expectShown(*bench.context, layoutShown);
    bench.context->switchGWMode(bench.frames);
    expectShown(*bench.context, framesShown);
    // A switch to one source lets go of the other, here and in the opposite direction below.
    EXPECT_EQ(bench.context->getLayoutInfo(), nullptr);
    bench.context->switchDefaultMode(bench.layout, model::kCategoryArrange);
    expectShown(*bench.context, layoutShown);
    EXPECT_EQ(bench.context->getGwFrameSet(), nullptr);
    // Every announcement names the context as originator.
    for (model::Observer* originator : bench.log.originators) {
        EXPECT_EQ(originator, bench.context.get());
    }
}

TEST(ToolBarContext, TheSameLayoutWithAnotherCategoryChangesOnlyTheVisibility) {
    ContextBench bench;
    bench.context->switchDefaultMode(bench.layout, model::kCategoryStandard);
    // Drops the announcements of the first switch, so the list below belongs to the second alone.
    bench.log.ids.clear();
    bench.context->switchDefaultMode(bench.layout, model::kCategoryNesting);
    // The whole list is compared: binding the same layout again must not repeat its unchanged page
    // values, only the flag that depends on the category.
    EXPECT_EQ(bench.log.ids,
              std::vector<model::PropertyId>{
                  model::pid::ToolBarContextPresentationModel_IsPageAddDeleteVisibility});
    EXPECT_FALSE(bench.context->getIsPageAddDeleteVisibility());
    EXPECT_EQ(bench.context->getTotalPageCount(), 3u);
}

TEST(ToolBarContext, FollowsOnlyTheSourceItHolds) {
    ContextBench bench;
    bench.context->switchDefaultMode(bench.layout, model::kCategoryStandard);
    // The frame set is not bound yet, so its 9 is ignored now, but the later switch must pick it
    // up by reading the source afresh.
    bench.frames->setTotalPageCount(9);
    EXPECT_EQ(bench.context->getTotalPageCount(), 3u);
    bench.layout->setCurrentPageNum(3);
    bench.layout->setIsGotoPreviousPageEnable(true);
    EXPECT_EQ(bench.context->getCurrentPageNum(), 3u);
    EXPECT_TRUE(bench.context->getIsGotoPreviousPageEnable());

    bench.context->switchGWMode(bench.frames);
    EXPECT_EQ(bench.context->getTotalPageCount(), 9u);
    // The layout has been let go, so its 7 must not replace the frame set's 9.
    bench.layout->setTotalPageCount(7);
    EXPECT_EQ(bench.context->getTotalPageCount(), 9u);
    bench.frames->setPaperOrient(model::LayoutOrientationLandscape);
    EXPECT_EQ(bench.context->getPaperOrient(), model::LayoutOrientationLandscape);
}

TEST(ToolBarContext, ASourceThatDiesIsForgottenAndAnEmptyOneGivesZeros) {
    {
        ContextBench bench;
        bench.context->switchDefaultMode(bench.layout, model::kCategoryStandard);
        // The bench gives up its own reference, so the null answer below shows that the context
        // does not keep the layout alive.
        bench.layout.reset();
        EXPECT_EQ(bench.context->getLayoutInfo(), nullptr);
        // The values stay until a source is bound again.
        bench.context->switchGWMode(nullptr);
        // No living source was held when null was bound, so the page values remain and only the
        // visibility follows the new mode.
        EXPECT_EQ(bench.context->getTotalPageCount(), 3u);
        EXPECT_FALSE(bench.context->getIsPageAddDeleteVisibility());
    }
    ContextBench bench;
    bench.context->switchDefaultMode(bench.layout, model::kCategoryStandard);
    // Here the layout is still alive when null arrives, and leaving it resets all eight values,
    // unlike the case above.
    bench.context->switchGWMode(nullptr);
    expectShown(*bench.context,
                {false, false, model::LayoutOrientationPortrait, false, false, 0, 0, false});
}

} // namespace
} // namespace qmk::view_model
