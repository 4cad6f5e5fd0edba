// The window arrangement kept in the preferences over the started
// application: the first run's values, a collapsed area written at once and
// restored on the next run, the main window's own area states recorded, the
// preview type chosen kept for the next run, and a main window opened again
// in the same run bound in the old one's place.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/PreferencesPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"

#include <gtest/gtest.h>

namespace qmk::presentationtest {
namespace {

namespace keys = common::preferences_keys;

// The application is not started in a SetUp here, because several tests start it twice. What the
// second run shows must then come from what the first one stored.
class WindowArrangement : public ApplicationPresentationTest {
protected:
    // Walks from the application's present main window down to the area and gives null when a link
    // is missing. Nothing is cached, so after a restart or a reopened window it returns the new
    // area.
    std::shared_ptr<view_model::PrintSettingsAreaPresentationModel> printSettingsArea() const {
        const auto window = app->getMainWindow();
        const auto panel = window ? window->getBasicSettingsPanelUserControlViewModel() : nullptr;
        return panel ? panel->getPrintSettingsAreaViewModel() : nullptr;
    }
    common::Preferences& store() { return *common::Preferences::getStandard(); }
};

TEST_F(WindowArrangement, AFirstRunHasEveryAreaExpandedLayoutThreeAndPreviewTypeZero) {
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    const auto preferences = app->getPreferences();
    ASSERT_NE(preferences, nullptr);
    // Pointer equality: the preferences are bound to this very window, not to another with equal
    // values.
    EXPECT_EQ(preferences->getMainWindow(), window);
    EXPECT_EQ(preferences->getMainWindowLayout(), 3);
    EXPECT_EQ(preferences->getPreviewType(), 0);
    // The flags are all read while the list is built, before the first expectation runs.
    for (const bool expanded :
         {preferences->getIsThumbnailAreaExpanded(), preferences->getIsSettingsAreaExpanded(),
          preferences->getIsFavoriteAreaExpanded(), preferences->getIsColorSettingsAreaExpanded(),
          preferences->getIsPrintSettingsAreaExpanded(),
          preferences->getIsLayoutSettingsAreaExpanded(),
          preferences->getIsColorManagementSettingsAreaExpanded(),
          preferences->getIsTextSettingsAreaExpanded(),
          preferences->getIsGWFrameSettingsAreaExpanded()}) {
        EXPECT_TRUE(expanded);
    }
    // Handed to what is bound.
    EXPECT_EQ(window->getCurrentLayout(), 3);
    EXPECT_TRUE(window->getIsFavoriteAreaExpanded());
    ASSERT_NE(printSettingsArea(), nullptr);
    EXPECT_TRUE(printSettingsArea()->getIsExpanded());
}

TEST_F(WindowArrangement, ACollapsedAreaIsStoredAtOnceAndTheNextRunStartsCollapsed) {
    ASSERT_TRUE(startApplication());
    ASSERT_NE(openMainWindow(), nullptr);
    ASSERT_NE(printSettingsArea(), nullptr);
    // No save and no exit stands between this setter and the two reads below, so the write to the
    // store has to happen within the setter call.
    printSettingsArea()->setFromViewModelIsExpanded(false);
    EXPECT_FALSE(store().getBoolValue(keys::KEY_IS_PRINT_SETTINGS_AREA_EXPANDED));
    EXPECT_FALSE(app->getPreferences()->getIsPrintSettingsAreaExpanded());
    exitApplication();

    ASSERT_TRUE(startApplication());
    ASSERT_NE(openMainWindow(), nullptr);
    // Two separate steps are checked after the restart: the preferences loaded the stored value,
    // and the newly built area received it.
    EXPECT_FALSE(app->getPreferences()->getIsPrintSettingsAreaExpanded());
    ASSERT_NE(printSettingsArea(), nullptr);
    EXPECT_FALSE(printSettingsArea()->getIsExpanded());
}

TEST_F(WindowArrangement, TheMainWindowsLayoutAndThumbnailAreaAreRecorded) {
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    // Layout 1 differs from the 3 of a first run, so finding 1 after the restart cannot be the
    // default.
    window->setFromViewModelCurrentLayout(1);
    window->switchThumbnailAreaDeployed();
    // The switch inverts the present state, so the expected value is taken from the window after
    // it and not written down as a constant.
    const bool thumbnails = window->getIsThumbnailAreaDeployed();
    EXPECT_EQ(store().getInt32Value(keys::KEY_MAIN_WINDOW_LAYOUT), 1);
    EXPECT_EQ(store().getBoolValue(keys::KEY_IS_THUMBNAIL_AREA_EXPANDED), thumbnails);
    EXPECT_EQ(app->getPreferences()->getIsThumbnailAreaExpanded(), thumbnails);
    exitApplication();

    ASSERT_TRUE(startApplication());
    const auto next = openMainWindow();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getCurrentLayout(), 1);
    // The test does not set the orientation itself; 1 is what is expected once layout 1 has been
    // restored.
    EXPECT_EQ(next->getOrientation(), 1);
    EXPECT_EQ(next->getIsThumbnailAreaDeployed(), thumbnails);
}

// The roll-paper preview chosen in the preview area is written at once and
// shown by the next run; the paper preview chosen again is kept the same way.
TEST_F(WindowArrangement, ThePreviewTypeChosenIsStoredAtOnceAndTheNextRunShowsIt) {
    // The order matters. A first run has type 0, so 1 is a real change, and the second pass then
    // goes back from the stored 1 to 0. With 0 first, that pass would expect just what an
    // untouched store gives.
    for (const int32_t type : {1, 0}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(startApplication());
        const auto window = openMainWindow();
        ASSERT_NE(window, nullptr);
        const auto preview = window->getPreviewArea();
        ASSERT_NE(preview, nullptr);
        preview->setCurrentPreviewType(type);
        EXPECT_EQ(store().getInt32Value(keys::KEY_PREVIEW_TYPE), type);
        EXPECT_EQ(app->getPreferences()->getPreviewType(), type);
        exitApplication();

        ASSERT_TRUE(startApplication());
        const auto next = openMainWindow();
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next->getPreviewArea(), nullptr);
        EXPECT_EQ(next->getPreviewArea()->getCurrentPreviewType(), type);
        // Ends the second run of this pass, so that the next pass can start the application
        // afresh.
        exitApplication();
    }
}

TEST_F(WindowArrangement, AMainWindowOpenedAgainIsBoundInTheOldOnesPlace) {
    ASSERT_TRUE(startApplication());
    const auto first = openMainWindow();
    ASSERT_NE(first, nullptr);
    // This reference keeps the first area alive after its window is closed. The test needs that to
    // change the old area again further down.
    const auto firstArea = printSettingsArea();
    ASSERT_NE(firstArea, nullptr);
    // Both values differ from those of a first run (expanded, layout 3), so the second window can
    // have them only by taking them over.
    firstArea->setFromViewModelIsExpanded(false);
    first->setFromViewModelCurrentLayout(1);

    app->closeMainWindow();
    // The same preferences object is used from here to the end. It outlives the windows: its
    // bindings are null between the two and are then set to the new objects.
    const auto preferences = app->getPreferences();
    EXPECT_EQ(preferences->getMainWindow(), nullptr);
    EXPECT_EQ(preferences->getPrintSettingsArea(), nullptr);

    const auto second = openMainWindow();
    ASSERT_NE(second, nullptr);
    // The first window is still held here, so the second cannot have been given its address, and
    // unequal pointers do mean a new window.
    ASSERT_NE(second, first);
    const auto secondArea = printSettingsArea();
    ASSERT_NE(secondArea, nullptr);
    ASSERT_NE(secondArea, firstArea);
    EXPECT_EQ(preferences->getMainWindow(), second);
    EXPECT_EQ(preferences->getPrintSettingsArea(), secondArea);
    EXPECT_FALSE(secondArea->getIsExpanded());
    EXPECT_EQ(second->getCurrentLayout(), 1);

    // The old window's area is no longer followed; the new one's is.
    firstArea->setFromViewModelIsExpanded(true);
    // The stored value is false and the old area was just set to true. If it were still followed,
    // both reads would now give true.
    EXPECT_FALSE(preferences->getIsPrintSettingsAreaExpanded());
    EXPECT_FALSE(store().getBoolValue(keys::KEY_IS_PRINT_SETTINGS_AREA_EXPANDED));
    // The counterpart: the same change on the new area does reach the preferences and the store,
    // so the unchanged values above do not come from a binding that follows nothing.
    secondArea->setFromViewModelIsExpanded(true);
    EXPECT_TRUE(preferences->getIsPrintSettingsAreaExpanded());
    EXPECT_TRUE(store().getBoolValue(keys::KEY_IS_PRINT_SETTINGS_AREA_EXPANDED));
    exitApplication();
}

} // namespace
} // namespace qmk::presentationtest
