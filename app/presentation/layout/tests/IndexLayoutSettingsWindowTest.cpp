// The index layout window run modally over an index layout with limits 1 and
// 10: entries kept within the limits and shown corrected, the captions, the
// mirror of changes made elsewhere, and the outcome.
#include "LayoutDialogOpener.h"

#include "qmk/layout/IndexLayout.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

namespace qmk::view_model {
namespace {

using presentationtest::WindowRun;
using IndexWindow = IndexLayoutSettingsWindowPresentationModel;

constexpr const char* INDEX_WINDOW = "IndexLayoutSettingsWindowPresentationModel";

class IndexLayoutSettingsWindow : public presentationtest::PresentationTest {
protected:
    // Runs the window over the index layout; the script acts as the user.
    std::shared_ptr<IndexWindow> run(const std::function<void(IndexWindow&)>& script) {
        const auto window = IndexWindow::create(opener_.get(), indexLayout_);
        harness.onWindow(INDEX_WINDOW, [&](WindowRun& run) { script(*run.as<IndexWindow>()); });
        opener_->setIndexLayoutSettingsWindow(window);
        EXPECT_EQ(opener_->getIndexLayoutSettingsWindow(), nullptr);
        return window;
    }
    size_t rowsCallbacks(const IndexWindow& window) const {
        const auto names = harness.callsOf(window);
        return static_cast<size_t>(std::count(names.begin(), names.end(), "RowsChanged"));
    }

    const std::shared_ptr<testing::LayoutDialogOpener> opener_ =
        testing::LayoutDialogOpener::create();
    const std::shared_ptr<model::IndexLayout> indexLayout_ =
        model::IndexLayout::create(7, 3, 10, 1);
};

TEST_F(IndexLayoutSettingsWindow, KeepsEntriesWithinTheLimitsAndShowsOnlyCorrectedOnes) {
    struct Case {
        uint32_t typed;
        uint32_t stored;
        bool shown;
    };
    const Case cases[] = {
        {0, 1, true},  {11, 10, true}, {std::numeric_limits<uint32_t>::max(), 10, true},
        {5, 5, false}, {1, 1, false},  {10, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        run([&](IndexWindow& window) {
            harness.clearCalls();
            window.setFromViewModelRows(c.typed);
            EXPECT_EQ(window.getRows(), c.stored);
            EXPECT_EQ(indexLayout_->getRows(), c.stored);
            EXPECT_EQ(rowsCallbacks(window), c.shown ? 1U : 0U);
            window.setFromViewModelColumns(c.typed);
            EXPECT_EQ(indexLayout_->getColumns(), c.stored);
            window.ok();
        });
    }
}

TEST_F(IndexLayoutSettingsWindow, CaptionsShowTheLimitsAndBindingShowsTheGridAsItIs) {
    harness.setString("IDS_MAIN_LAYOUT_PAGEGRID_ROWS", "Rows (%1$@-%2$@)");
    harness.setString("IDS_MAIN_LAYOUT_PAGEGRID_COLUMNS", "Columns (%1$@-%2$@)");
    indexLayout_->setRows(12); // outside the limits, shown as it is
    run([&](IndexWindow& window) {
        EXPECT_EQ(window.getRowsTitle(), "Rows (1-10)");
        EXPECT_EQ(window.getColumnsTitle(), "Columns (1-10)");
        EXPECT_EQ(window.getRows(), 12U);
        EXPECT_EQ(window.getColumns(), 3U);
        // A change made elsewhere is mirrored at once, unclamped.
        harness.clearCalls();
        indexLayout_->setColumns(0);
        EXPECT_EQ(window.getColumns(), 0U);
        const auto names = harness.callsOf(window);
        EXPECT_NE(std::find(names.begin(), names.end(), "ColumnsChanged"), names.end());
        window.ok();
    });
}

TEST_F(IndexLayoutSettingsWindow, OkSucceedsEvenUnchangedCancelAndCloseButtonDoNot) {
    EXPECT_TRUE(run([](IndexWindow& window) { window.ok(); })->getIsSuccess());
    EXPECT_FALSE(run([](IndexWindow& window) { window.cancel(); })->getIsSuccess());
    // The entered value already stands in the index layout; the flag says to ignore it.
    const auto window = IndexWindow::create(opener_.get(), indexLayout_);
    harness.onWindow(INDEX_WINDOW, [&](WindowRun& run) {
        run.as<IndexWindow>()->setFromViewModelRows(4);
        EXPECT_TRUE(run.pressCloseButton());
    });
    opener_->setIndexLayoutSettingsWindow(window);
    EXPECT_FALSE(window->getIsSuccess());
    EXPECT_EQ(indexLayout_->getRows(), 4U);
}

} // namespace
} // namespace qmk::view_model
