// The busy animation's half-second delay on a clock the test moves.
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "ManualTimerScheduler.h"
#include "ViewsTestApplication.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

using namespace std::chrono_literals;

// A shown window holding the animation view, so that its visibility is real.
class ProgressAnimationImageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(100, 100);
        view_ = MQTProgressAnimationImageView::progressAnimationImageView(&window_, &clock_);
        window_.show();
        view_->hide();
    }

    // Before any widget.
    QApplication& application_ = test::viewsTestApplication();
    test::ManualTimerScheduler clock_;
    QWidget window_;
    std::unique_ptr<MQTProgressAnimationImageView> view_;
};

TEST_F(ProgressAnimationImageViewTest, IsMadeAtTheOriginFortyEightSquareAndNotProcessing) {
    EXPECT_EQ(view_->geometry(), QRect(0, 0, 48, 48));
    EXPECT_FALSE(view_->isProcessing());
    EXPECT_EQ(clock_.pending(), 0U);
}

TEST_F(ProgressAnimationImageViewTest, StartShowsAtOnceAndStopHides) {
    view_->start();
    EXPECT_TRUE(view_->isVisible());
    EXPECT_TRUE(view_->isProcessing());
    view_->stop();
    EXPECT_FALSE(view_->isVisible());
    EXPECT_FALSE(view_->isProcessing());
}

TEST_F(ProgressAnimationImageViewTest, ADelayedStartShowsOnlyWhenHalfASecondHasPassed) {
    view_->startDelay();
    EXPECT_TRUE(view_->isProcessing());
    clock_.advance(499ms);
    EXPECT_FALSE(view_->isVisible());
    clock_.advance(1ms);
    EXPECT_TRUE(view_->isVisible());
    EXPECT_TRUE(view_->isProcessing());
}

TEST_F(ProgressAnimationImageViewTest, AStopDuringTheDelayKeepsTheAnimationFromEverShowing) {
    view_->startDelay();
    clock_.advance(300ms);
    view_->stop();
    clock_.advance(10s);
    EXPECT_FALSE(view_->isVisible());
    EXPECT_FALSE(view_->isProcessing());
    EXPECT_EQ(clock_.pending(), 0U);
}

TEST_F(ProgressAnimationImageViewTest, EachDelayedStartFiresOnItsOwnWhileTheAnimationIsWanted) {
    view_->startDelay();
    clock_.advance(300ms);
    view_->stop();
    view_->startDelay();
    // The first timer fires at 500 ms while the second start is waiting:
    // the animation is wanted again, so it shows.
    clock_.advance(200ms);
    EXPECT_TRUE(view_->isVisible());
    view_->stop();
    clock_.advance(300ms);
    EXPECT_FALSE(view_->isVisible());
}

TEST_F(ProgressAnimationImageViewTest, ATimerOfAViewThatIsGoneDoesNothing) {
    view_->startDelay();
    view_.reset();
    clock_.advance(1s);
    EXPECT_EQ(clock_.pending(), 0U);
}

} // namespace
} // namespace qmk::ui
