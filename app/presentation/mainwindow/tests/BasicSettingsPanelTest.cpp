// The settings panel of the started application's main window: its areas,
// its binding through the main window, and which areas show per category.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

namespace qmk::presentationtest {
namespace {

using view_model::BasicSettingsPanelUserControlPresentationModel;

class BasicSettingsPanel : public ApplicationPresentationTest {
protected:
    // A failing ASSERT here makes the test framework skip the test body, so the tests can use
    // window and panel without checking them again.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        panel = window->getBasicSettingsPanelUserControlViewModel();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        // The panel and then the window are let go of before the base class's TearDown(), so the
        // fixture holds neither while that runs.
        panel.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }
    // Chooses among the type objects the model already holds and does not make a new one.
    void chooseCategory(model::TypeID id) {
        const auto categories = app->getMainModel()->getLayoutCategoryType();
        for (const auto& type : categories->getLayoutCategoryTypes()) {
            if (type->getTypeID() == id) {
                categories->setCurrentLayoutCategoryType(type);
                return;
            }
        }
        // Reached only when no type has the id. The failure is recorded but does not end the test,
        // and the category stays as it was.
        ADD_FAILURE() << "no category " << id;
    }
    // Gallery-wrap area, text area, footer, header-footer position, alignment.
    std::vector<bool> shown() const {
        const auto text = panel->getTextSettingsArea();
        // The order of these five values is the one the expected lists in the category test use,
        // so both must change together.
        return {panel->getGwFrameSettingsAreaViewModel()->getGwFrameSettingsAreaVisibility(),
                text->getTextSettingsAreaVisibility(), text->getFooterSettingsVisibility(),
                text->getHeaderFooterPositionSettingsVisibility(),
                text->getAlignPhotoInfoWithHFPositionSettingsVisibility()};
    }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<BasicSettingsPanelUserControlPresentationModel> panel;
};

TEST_F(BasicSettingsPanel, HoldsItsFiveAreasAndFollowsTheMainWindowsModel) {
    EXPECT_EQ(panel->getOwner(), window);
    EXPECT_EQ(panel->getModel(), app->getMainModel());
    EXPECT_EQ(panel->getLayoutCategoryType(), app->getMainModel()->getLayoutCategoryType());
    EXPECT_EQ(panel->getPrintSettingsAreaViewModel()->getOwner(), panel);
    EXPECT_EQ(panel->getLayoutSettingsAreaViewModel()->getOwner(), panel);
    EXPECT_EQ(panel->getColorManagementSettingsAreaViewModel()->getOwner(), panel);
    EXPECT_EQ(panel->getGwFrameSettingsAreaViewModel()->getOwner(), panel);
    EXPECT_EQ(panel->getTextSettingsArea()->getOwner(), panel);

    // A replaced area has the panel as owner and the old one is let go of.
    const auto old = panel->getLayoutSettingsAreaViewModel();
    const auto replacement = view_model::LayoutSettingsAreaPresentationModel::create(panel.get());
    // Setting the area must move the panel's observation: it is added to the new area and taken
    // off the old one, whose changes would otherwise still reach the panel.
    panel->setLayoutSettingsAreaViewModel(replacement);
    EXPECT_EQ(replacement->getOwner(), panel);
    EXPECT_TRUE(replacement->hasObserver(panel.get()));
    EXPECT_FALSE(old->hasObserver(panel.get()));
}

TEST_F(BasicSettingsPanel, TheCategoryChoosesTheAreasShown) {
    struct Step {
        const char* what;
        std::optional<model::TypeID> category; // none: no current category
        std::vector<bool> shown;
    };
    // The order of the steps matters, as nothing is reset between them. Gallery wrap hides the
    // text area and the footer but leaves the last two values as the category before had them:
    // false after nesting, true after standard.
    const Step steps[] = {
        {"nesting", model::kCategoryNesting, {false, true, false, false, false}},
        {"gallery wrap after nesting",
         model::kCategoryGalleryWrap,
         {true, false, false, false, false}},
        {"standard", model::kCategoryStandard, {false, true, true, true, true}},
        {"gallery wrap", model::kCategoryGalleryWrap, {true, false, false, true, true}},
        {"no current category", std::nullopt, {false, true, true, true, true}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.category) {
            chooseCategory(*step.category);
        } else {
            // Clearing the category is a step of its own: the areas then show as for the standard
            // category.
            app->getMainModel()->getLayoutCategoryType()->setCurrentLayoutCategoryType(nullptr);
        }
        // Without a current category the panel reports 0 as the type, which is what value_or(0)
        // gives for the last step.
        EXPECT_EQ(panel->getActualLayoutCategoryType(), step.category.value_or(0));
        EXPECT_EQ(shown(), step.shown);
    }
}

} // namespace
} // namespace qmk::presentationtest
