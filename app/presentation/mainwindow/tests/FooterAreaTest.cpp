// The footer area's two modes over a real layout information and frame set.
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModel.h"

#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/layout/LayoutInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qmk::view_model {
namespace {

// How often the footer announced IsPrintEnable.
class PrintEnableLog : public model::Observer {
public:
    // An observer is told of every property the footer announces, so the id is compared and only
    // announcements of IsPrintEnable are counted.
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        if (id == model::pid::FooterAreaContextPresentationModel_IsPrintEnable) {
            ++count;
        }
    }
    int count = 0;
};

struct FooterBench {
    std::shared_ptr<FooterAreaContextPresentationModel> footer =
        FooterAreaContextPresentationModel::create();
    std::shared_ptr<model::LayoutInfo> layout = model::LayoutInfo::create();
    std::shared_ptr<model::GWFrameSet> frames =
        qmk::createInstance<model::GWFrameSet, model::GWFrameSetBase>();
    PrintEnableLog log;

    FooterBench() { footer->addObserver(&log); }
    // Members are destroyed in reverse order, so the log goes before the footer. It must be
    // detached here, while both still exist, or the footer could be left with a pointer to a dead
    // observer.
    ~FooterBench() { footer->removeObserver(&log); }
};

TEST(FooterArea, TheGalleryWrapModeFollowsTheFrameSetAndTheDefaultModeTheLayout) {
    FooterBench bench;
    bench.layout->setIsExistEffectivePage(false);
    bench.frames->setIsExistEffectiveFrame(true);
    bench.footer->switchDefaultMode(bench.layout);
    EXPECT_FALSE(bench.footer->getIsPrintEnable());

    bench.footer->switchGWMode(bench.frames);
    EXPECT_TRUE(bench.footer->getIsPrintEnable());
    EXPECT_EQ(bench.footer->getLayoutInfo(), nullptr);
    // The count covers both switches so far. The layout without an effective page left the value
    // at false, and only the change to true was announced.
    EXPECT_EQ(bench.log.count, 1);

    bench.footer->switchDefaultMode(bench.layout);
    EXPECT_FALSE(bench.footer->getIsPrintEnable());
    EXPECT_EQ(bench.footer->getGwFrameSet(), nullptr);
    EXPECT_EQ(bench.log.count, 2);
    // The same layout again announces nothing.
    bench.footer->switchDefaultMode(bench.layout);
    EXPECT_EQ(bench.log.count, 2);
}

TEST(FooterArea, FollowsChangesOnlyOfTheObjectItObserves) {
    FooterBench bench;
    bench.footer->switchDefaultMode(bench.layout);
    bench.layout->setIsExistEffectivePage(true);
    EXPECT_TRUE(bench.footer->getIsPrintEnable());

    bench.footer->switchGWMode(bench.frames);
    EXPECT_FALSE(bench.footer->getIsPrintEnable());
    // The flag is already true, so it is cleared and set again to make the layout really change. A
    // footer still observing the layout would turn true here, although the frame set says false.
    bench.layout->setIsExistEffectivePage(false);
    bench.layout->setIsExistEffectivePage(true);
    EXPECT_FALSE(bench.footer->getIsPrintEnable());
    // The flag changes after the switch, so the footer can only learn of it by observing the frame
    // set.
    bench.frames->setIsExistEffectiveFrame(true);
    EXPECT_TRUE(bench.footer->getIsPrintEnable());

    // No layout: the frame set goes and the value stays.
    bench.footer->switchDefaultMode(nullptr);
    EXPECT_EQ(bench.footer->getGwFrameSet(), nullptr);
    EXPECT_EQ(bench.footer->getLayoutInfo(), nullptr);
    EXPECT_TRUE(bench.footer->getIsPrintEnable());
}

TEST(FooterArea, HoldsItsObjectsWeakly) {
    FooterBench bench;
    bench.footer->switchDefaultMode(bench.layout);
    std::weak_ptr<model::LayoutInfo> held = bench.layout;
    bench.layout.reset();
    // The bench held the only other strong reference. Had the footer kept one of its own, the
    // layout would have outlived the reset and this pointer would not have expired.
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(bench.footer->getLayoutInfo(), nullptr);
}

} // namespace
} // namespace qmk::view_model
