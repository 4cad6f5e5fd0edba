// The canvas's busy-animation item view on a shown canvas, the animation's
// delay on a clock the test moves.
#include "qmk/ui/views/MQTPreviewProgressView.h"
#include "ManualTimerScheduler.h"
#include "ViewsTestApplication.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

using namespace std::chrono_literals;

// Members are built in declaration order, so the application exists before the canvas widget. Each
// view lives in a test body and is destroyed there, before the canvas that was passed as its
// parent.
class PreviewProgressViewTest : public ::testing::Test {
protected:
    // A child widget reports itself visible only while its ancestors are shown, so without this
    // show() the visibility checks would fail.
    void SetUp() override {
        canvas_.resize(300, 200);
        canvas_.show();
    }

    // The item is passed by address, and some tests hand in a temporary that is gone by the next
    // statement.
    std::unique_ptr<MQTPreviewProgressView> viewOf(const MQTPreviewProgressItem& item) {
        return MQTPreviewProgressView::previewProgressView(&item, &canvas_, &clock_);
    }

    QApplication& application_ = test::viewsTestApplication();
    test::ManualTimerScheduler clock_;
    QWidget canvas_;
};

TEST_F(PreviewProgressViewTest, MakesNoViewForNoItem) {
    EXPECT_EQ(MQTPreviewProgressView::previewProgressView(nullptr, &canvas_, &clock_), nullptr);
}

TEST_F(PreviewProgressViewTest, CentresTheFortyEightPointViewOnTheItemsPoint) {
    MQTPreviewProgressItem item;
    item.dstCenterPoint = QPointF(10, 10);
    item.zIndex = 7;
    const auto view = viewOf(item);
    // Half of 48 is 24, so a centre of (10, 10) puts the corner at (-14, -14), and (100, 60) puts
    // it at (76, 36).
    EXPECT_EQ(view->geometry(), QRect(-14, -14, 48, 48));
    EXPECT_EQ(view->zIndex(), 7);
    view->updateWithCenter(QPointF(100, 60));
    EXPECT_EQ(view->geometry(), QRect(76, 36, 48, 48));
    EXPECT_EQ(view->center(), QPointF(100, 60));
    view->updateWithCenter(std::nullopt);
    EXPECT_EQ(view->geometry(), QRect(76, 36, 48, 48));
}

TEST_F(PreviewProgressViewTest, AnItemThatDoesNotPlayHidesTheView) {
    const auto view = viewOf(MQTPreviewProgressItem{});
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(view->progressView().isProcessing());
    // One second is past the animation's delay, so a start wrongly queued by the idle item would
    // have fired by now.
    clock_.advance(1s);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(PreviewProgressViewTest, PlayingShowsTheViewAtOnceAndTheAnimationHalfASecondLater) {
    const auto view = viewOf(MQTPreviewProgressItem{});
    view->updateWithPlaying(true);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(view->progressView().isVisible());
    clock_.advance(499ms);
    EXPECT_FALSE(view->progressView().isVisible());
    clock_.advance(1ms);
    EXPECT_TRUE(view->progressView().isVisible());
    view->updateWithPlaying(false);
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(view->progressView().isProcessing());
}

TEST_F(PreviewProgressViewTest, AnItemThatStopsWithinHalfASecondNeverShowsTheAnimation) {
    MQTPreviewProgressItem item;
    item.isPlaying = true;
    const auto view = viewOf(item);
    EXPECT_TRUE(view->isVisible());
    clock_.advance(200ms);
    view->updateWithPlaying(false);
    // The clock now stands at 1200 ms, past the 500 ms mark at which the start made with the view
    // was due.
    clock_.advance(1s);
    EXPECT_FALSE(view->progressView().isVisible());
    EXPECT_FALSE(view->isVisible());
}

} // namespace
} // namespace qmk::ui
