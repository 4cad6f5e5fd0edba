// The registration marks window run modally over a copy of marks set up as
// at start-up: the typed offset kept within the range, the style names, the
// inner-corner-marks rule, the labels and the outcome.
#include "LayoutDialogOpener.h"

#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printjob/RegistrationMarksLength100mm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::WindowRun;
using MarksWindow = RegistrationMarksWindowPresentationModel;

constexpr const char* MARKS_WINDOW = "RegistrationMarksWindowPresentationModel";

class RegistrationMarksWindow : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        harness.setString("IDS_REGISTRATIONMARKS_WESTERNSTYLE1", "Western 1");
        harness.setString("IDS_REGISTRATIONMARKS_WESTERNSTYLE2", "Western 2");
        harness.setString("IDS_REGISTRATIONMARKS_JAPANESESTYLE", "Japanese");
        harness.setString("IDS_ANY_MM", "mm");
        harness.setString("IDS_ANY_INCHES", "in");
        harness.setString("IDS_MAIN_LAYOUT_LENGTH", "%1$@ to %2$@ %3$@");
        copy_->initializeAtStartup();
    }
    // The window as the owner opens it: made from the marks, then given them as the copy.
    std::shared_ptr<MarksWindow> run(const std::function<void(MarksWindow&)>& script) {
        const auto window = MarksWindow::create(opener_.get(), copy_);
        window->setCopyRegistrationMarks(copy_);
        harness.onWindow(MARKS_WINDOW, [&](WindowRun& run) { script(*run.as<MarksWindow>()); });
        opener_->setRegistrationMarksWindow(window);
        EXPECT_EQ(opener_->getRegistrationMarksWindow(), nullptr);
        return window;
    }
    bool metric() const { return copy_->getOffsetPositionUnit() == model::UnitType::Metric; }

    const std::shared_ptr<testing::LayoutDialogOpener> opener_ =
        testing::LayoutDialogOpener::create();
    const std::shared_ptr<model::RegistrationMarks> copy_ = model::RegistrationMarks::create();
};

TEST_F(RegistrationMarksWindow, TypedOffsetIsKeptWithinTheRangeAndNonNumbersAreDropped) {
    run([&](MarksWindow& window) {
        const std::string minimum = window.getOffsetPositionMinimumStr();
        const std::string maximum = window.getOffsetPositionMaximumStr();
        ASSERT_FALSE(minimum.empty());
        ASSERT_FALSE(maximum.empty());
        struct Case {
            std::string typed;
            std::string shown;
            int32_t value;
        };
        const int32_t limit = copy_->getOffsetPositionMaximum_100mm();
        const Case cases[] = {{"-1000", minimum, -limit}, {"1000", maximum, limit}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            window.setFromViewModelOffsetPositionStr(c.typed);
            EXPECT_EQ(window.getOffsetPositionStr(), c.shown);
            EXPECT_EQ(window.getOffsetPosition()->getValue(), c.value);
        }
        // Letters change neither the text nor the offset.
        window.setFromViewModelOffsetPositionStr("abc");
        EXPECT_EQ(window.getOffsetPositionStr(), maximum);
        EXPECT_EQ(window.getOffsetPosition()->getValue(), limit);
        window.cancel();
    });
}

TEST_F(RegistrationMarksWindow, JapaneseStyleDisablesInnerCornerMarksWithoutSwitchingThemOff) {
    copy_->setIsUsingInnerCornerMarks(true);
    run([&](MarksWindow& window) {
        EXPECT_EQ(window.getCornerMarksItems(),
                  (std::vector<std::string>{"Western 1", "Western 2", "Japanese"}));
        EXPECT_TRUE(window.getUsingInnerCornerMarksEnable());
        window.setFromViewModelCurrentCornerMarksTypeIndex(2);
        EXPECT_EQ(copy_->getCurrentCornerMarksTypeIndex(), 2);
        EXPECT_FALSE(window.getUsingInnerCornerMarksEnable());
        EXPECT_TRUE(window.getIsUsingInnerCornerMarks());
        EXPECT_TRUE(copy_->getIsUsingInnerCornerMarks());
        window.setFromViewModelCurrentCornerMarksTypeIndex(0);
        EXPECT_TRUE(window.getUsingInnerCornerMarksEnable());
        // A style outside the three has no name.
        copy_->setCornerMarksTypes({0, 7, 2});
        EXPECT_EQ(window.getCornerMarksItems(),
                  (std::vector<std::string>{"Western 1", "", "Japanese"}));
        window.ok();
    });
}

TEST_F(RegistrationMarksWindow, UnitChangeRebuildsTheLabels) {
    run([&](MarksWindow& window) {
        const std::string range =
            window.getOffsetPositionMinimumStr() + " to " + window.getOffsetPositionMaximumStr();
        EXPECT_EQ(window.getOffsetPositionRangeLabel(), range + (metric() ? " mm" : " in"));
        window.setFromViewModelOffsetPositionUnit(metric() ? model::UnitType::Inch
                                                           : model::UnitType::Metric);
        EXPECT_EQ(window.getOffsetPositionRangeLabel(), range + (metric() ? " mm" : " in"));
        EXPECT_EQ(copy_->getOffsetPositionUnit(), window.getOffsetPositionUnit());
        window.ok();
    });
}

TEST_F(RegistrationMarksWindow, OkWritesTheOffsetIntoTheCopyCancelAndCloseReportNoSuccess) {
    const auto confirmed = run([&](MarksWindow& window) {
        window.setFromViewModelOffsetPositionStr(metric() ? "12" : "0.5");
        EXPECT_EQ(copy_->getOffsetPosition_100mm(), 0) << "only OK writes the offset";
        window.ok();
    });
    EXPECT_TRUE(confirmed->getIsSuccess());
    EXPECT_EQ(copy_->getOffsetPosition_100mm(), metric() ? 1200 : 1270);
    EXPECT_FALSE(run([](MarksWindow& window) { window.cancel(); })->getIsSuccess());
    const auto window = MarksWindow::create(opener_.get(), copy_);
    window->setCopyRegistrationMarks(copy_);
    harness.onWindow(MARKS_WINDOW, [](WindowRun& run) { EXPECT_TRUE(run.pressCloseButton()); });
    opener_->setRegistrationMarksWindow(window);
    EXPECT_FALSE(window->getIsSuccess());
}

} // namespace
} // namespace qmk::view_model
