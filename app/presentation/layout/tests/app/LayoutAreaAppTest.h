// The started application for the layout settings and text settings areas:
// the main window's settings panel with its areas bound to the real layout,
// the category chosen as a user would, and JPEGs made for the test placed
// into the current page.
#pragma once

#include "JpegFixture.h"

#include "qmk/common/Rect.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qmk::presentationtest {

class LayoutAreaAppTest : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        panel = window->getBasicSettingsPanelUserControlViewModel();
        ASSERT_NE(panel, nullptr);
        area = panel->getLayoutSettingsAreaViewModel();
        text = panel->getTextSettingsArea();
        ASSERT_NE(area, nullptr);
        ASSERT_NE(text, nullptr);
        // Made once the application has its private folders.
        files = std::make_unique<model::testing::JpegFixture>();
    }
    void TearDown() override {
        text.reset();
        area.reset();
        files.reset();
        panel.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    std::shared_ptr<model::MainModel> mainModel() const { return app->getMainModel(); }
    model::Layout& layout() const { return *mainModel()->getLayout(); }
    model::OperationHistory& history() const { return *mainModel()->getOperationHistory(); }

    void chooseCategory(model::TypeID id) {
        const auto categories = mainModel()->getLayoutCategoryType();
        for (const auto& type : categories->getLayoutCategoryTypes()) {
            if (type->getTypeID() == id) {
                categories->setCurrentLayoutCategoryType(type);
                return;
            }
        }
        ADD_FAILURE() << "no category " << id;
    }

    // The current slot's rectangle in 1/100 mm.
    std::shared_ptr<model::Rect> slotRect() const {
        const auto info = layout().getCurrentLayoutInfo();
        const auto slot = info ? info->getCurrentImageSlotInfo() : nullptr;
        return slot ? slot->getRect_100mm() : nullptr;
    }
    // The slot's extent across the screen as the area's preview shows it:
    // its height in a preview turned by a quarter or three.
    int32_t shownWidth(const model::Rect& rect) const {
        const int32_t angle = area->getPreviewUpsideAngle();
        return angle == 1 || angle == 3 ? rect.getHeight() : rect.getWidth();
    }

    std::unique_ptr<model::testing::JpegFixture> files;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<view_model::BasicSettingsPanelUserControlPresentationModel> panel;
    std::shared_ptr<view_model::LayoutSettingsAreaPresentationModel> area;
    std::shared_ptr<view_model::TextSettingsAreaPresentationModel> text;
};

} // namespace qmk::presentationtest
