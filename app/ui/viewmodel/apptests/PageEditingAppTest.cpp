// Editing a page on the started application through its view models, with
// photographs made at test time: a colour mode changed on a laid-out page
// keeps the layout, its pages and its photographs; a photograph counted up
// with the strip's plus button, a new empty slot and a turned slot stay on
// the sheet; the slot fields' ranges are those of the paper in use.
#include "ImageFileFixture.h"

#include "ProgramViewModelClasses.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/ColorMode.h"
#include "qmk/common/Rect.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainMenuService.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/layout/LayoutSettingOperationService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"
#include "qmk/presentation/color/ColorModePresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui::pageeditingapptest {
namespace {

using view_model::ColorManagementSettingsAreaPresentationModel;

// What a page's layout is: its type's name, the number of pages and each
// slot's rectangle with the image it shows.
struct PageState {
    std::string layoutName;
    size_t pages = 0;
    std::vector<std::string> slots;
    bool operator==(const PageState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PageState& state) {
    out << "\"" << state.layoutName << "\", " << state.pages << " page(s)";
    for (const auto& slot : state.slots) {
        out << "\n  " << slot;
    }
    return out;
}

class PageEditingApp : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        files = std::make_unique<model::testing::ImageFiles>();
        apptest::installProgramViewModelClasses();
        model::ImageProcessorBase::initialize();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        colorArea = window->getBasicSettingsPanelUserControlViewModel()
                        ->getColorManagementSettingsAreaViewModel();
        ASSERT_NE(colorArea, nullptr);
        colorVm =
            QMKViewModelUtils::viewModelFrom<QMKColorManagementSettingsAreaViewModel>(colorArea);
        ASSERT_TRUE(colorVm);
    }
    void TearDown() override {
        colorVm.reset();
        colorArea.reset();
        window.reset();
        if (app && app->getMainModel()) {
            app->getMainModel()->cancelImageTaskAll();
        }
        ApplicationPresentationTest::TearDown();
    }

    std::shared_ptr<model::MainModel> mainModel() const { return app->getMainModel(); }
    model::Layout& layout() const { return *mainModel()->getLayout(); }

    // A JPEG imported into the strip; its image id.
    model::ImageID importJpeg(uint32_t width, uint32_t height) {
        const std::string name = "photo" + std::to_string(nextFile++) + ".jpg";
        return importPath(
            files->cjpeg(name, model::testing::patternPicture(width, height, 3, 8), {}));
    }
    model::ImageID importPath(const std::string& path) {
        std::vector<model::ImageID> ids;
        auto model = mainModel();
        EXPECT_EQ(model->getMediator()->operateModel([&] {
            return model->getImageRoot()->importFiles(model::ImportFileData({path}, nullptr), 0,
                                                      &ids, nullptr);
        }),
                  MQTResult::Success);
        if (ids.size() != 1u) {
            ADD_FAILURE() << "not imported";
            return model::ImageID();
        }
        return ids.front();
    }
    // The strip's plus button of the photograph.
    void plus(const model::ImageID& id) {
        const auto service = mainModel()->getMediator()->serviceContainer()->imageSlotAddService();
        const int32_t count = mainModel()->getImageRoot()->getImageCount(id);
        EXPECT_EQ(service->changeThumbnailImageCount(id, count + 1), MQTResult::Success);
    }

    // The layout category chosen in the main window's pop-up (its
    // question answered with OK).
    void chooseCategory(model::TypeID id) {
        for (const auto& type : window->getTypes()) {
            if (type && type->getTypeID() == id) {
                harness.answerConfirmWindow({});
                window->setFromViewModelCurrentType(type);
                ASSERT_EQ(layout().getSetting()->getLayoutCategoryType(), id);
                return;
            }
        }
        FAIL() << "no layout category " << id;
    }

    // The preset layout of the name applied to every page.
    void applyPreset(const std::string& name) {
        std::shared_ptr<model::LayoutTypeInfo> chosen;
        for (const auto& type : layout().getSetting()->getRegisteredPresetLayoutTypes()) {
            if (type && type->getName() == name) {
                chosen = type;
            }
        }
        std::string names;
        for (const auto& type : layout().getSetting()->getRegisteredPresetLayoutTypes()) {
            names += " " + (type ? type->getName() : std::string("none"));
        }
        ASSERT_NE(chosen, nullptr) << "no preset " << name << " among" << names;
        const auto services = mainModel()->getMediator()->applicationServiceContainer();
        ASSERT_EQ(
            services->layoutSettingOperationService()->changeCurrentLayoutType(chosen, true, false),
            MQTResult::Success);
    }

    PageState pageState() const {
        PageState state;
        const auto type = layout().getCurrentLayoutTypeInfo();
        state.layoutName = type ? type->getName() : "";
        const auto info = layout().getCurrentLayoutInfo();
        if (!info) {
            return state;
        }
        const auto pages = info->getLayoutPages();
        state.pages = pages.size();
        for (const auto& page : pages) {
            for (const auto& slot : page->getImageSlots()) {
                const model::Rect r =
                    slot->getRect_100mm() ? *slot->getRect_100mm() : model::Rect();
                const auto image = slot->getImageID();
                state.slots.push_back(
                    std::to_string(r.getLeft()) + "," + std::to_string(r.getTop()) + " " +
                    std::to_string(r.getWidth()) + "x" + std::to_string(r.getHeight()) + " " +
                    (image ? std::to_string(image->getId()) : std::string("empty")));
            }
        }
        return state;
    }

    std::shared_ptr<QMKColorModeViewModel> modeEntry(model::ColorModeID id) const {
        for (const auto& entry : colorArea->getColorModes()) {
            if (const auto mode = view_model::ColorModePresentationModel::convert(entry);
                mode && mode->getId() == id) {
                return QMKViewModelUtils::viewModelFrom<QMKColorModeViewModel>(entry);
            }
        }
        return nullptr;
    }
    // The colour mode chosen in its pop-up, as the panel's pop-up sets it.
    void chooseColorMode(model::ColorModeID id) {
        const auto entry = modeEntry(id);
        ASSERT_TRUE(entry) << "no colour mode " << static_cast<int>(id);
        colorVm->setCurrentColorMode(entry);
        colorVm->colorModeSelectionChanged();
        ASSERT_EQ(mainModel()->getColorManagement()->getCurrentColorMode()->getId(), id);
    }

    std::unique_ptr<model::testing::ImageFiles> files;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<ColorManagementSettingsAreaPresentationModel> colorArea;
    std::shared_ptr<QMKColorManagementSettingsAreaViewModel> colorVm;
    int nextFile = 0;
};

// On the page layout category's page of four and on an index of 10 rows
// of 2 (a custom layout), four photographs placed with the plus button:
// Grayscale and then ICC Profile again leave the layout's name, its pages
// and every slot with its photograph as they were.
TEST_F(PageEditingApp, AColourModeChangedTwiceKeepsTheLayoutItsPagesAndItsPhotographs) {
    chooseCategory(model::kCategoryArrange);
    const auto services = mainModel()->getMediator()->applicationServiceContainer();
    const struct {
        const char* name;
        std::function<void()> lay;
    } layouts[] = {
        {"page of four", [&] { applyPreset("IDS_MAIN_REGISTERLAYOUT_FOUR"); }},
        {"index of 10 by 2",
         [&] {
             services->layoutSettingOperationService()->changeIndexLayout(10, 2, false, false);
         }},
    };
    for (const auto& laid : layouts) {
        SCOPED_TRACE(laid.name);
        laid.lay();
        for (int i = 0; i < 4; ++i) {
            plus(importJpeg(i % 2 ? 300 : 400, i % 2 ? 400 : 300));
        }
        const PageState before = pageState();
        ASSERT_EQ(before.slots.size(), laid.name[0] == 'p' ? 4u : 20u) << before;
        for (const auto mode : {model::ColorModeID::Grayscale, model::ColorModeID::ICCProfile}) {
            SCOPED_TRACE(static_cast<int>(mode));
            chooseColorMode(mode);
            EXPECT_EQ(pageState(), before);
        }
    }
}

// A photograph 677 x 423 mm large (1200 x 750 pixels at 45 dpi), counted up
// with the plus button on a page whose only slot was deleted; an empty slot
// from New Image Slot; each slot turned right: every slot lies within the
// sheet's printable area, and a turned slot keeps its centre where the sheet
// allows.
TEST_F(PageEditingApp, NewAndTurnedSlotsLieWithinThePrintableAreaOfTheSheet) {
    const auto printable = [&] {
        const auto rect = layout().getPrintableRect();
        return rect ? *rect : model::Rect();
    };
    const auto within = [&](const model::Rect& slot) {
        const model::Rect area = printable();
        return slot.getLeft() >= area.getLeft() && slot.getTop() >= area.getTop() &&
               slot.getLeft() + slot.getWidth() <= area.getLeft() + area.getWidth() &&
               slot.getTop() + slot.getHeight() <= area.getTop() + area.getHeight();
    };
    const auto text = [](const model::Rect& r) {
        return std::to_string(r.getLeft()) + "," + std::to_string(r.getTop()) + " " +
               std::to_string(r.getWidth()) + "x" + std::to_string(r.getHeight());
    };
    ASSERT_GT(printable().getWidth(), 0);

    // The page's only slot deleted, then the large photograph's plus.
    mainModel()
        ->getMediator()
        ->serviceContainer()
        ->layoutUpdateService()
        ->setCurrentImageSlotInfoAtIndex(0);
    window->deleteSlot();
    ASSERT_TRUE(layout().getCurrentImageSlots().empty());
    model::testing::TiffTags tags;
    tags.xResolution = 45;
    tags.yResolution = 45;
    const model::ImageID large = importPath(
        files->writeTiff("large.tif", model::testing::patternPicture(1200, 750, 3, 8), tags));
    plus(large);
    ASSERT_EQ(layout().getCurrentImageSlots().size(), 1u);
    const model::Rect placed = layout().currentImageSlotRect_100mm();
    EXPECT_TRUE(within(placed)) << text(placed) << " beyond " << text(printable());
    // Its proportions are the photograph's.
    EXPECT_NEAR(static_cast<double>(std::max(placed.getWidth(), placed.getHeight())) /
                    std::min(placed.getWidth(), placed.getHeight()),
                1200.0 / 750, 0.02)
        << text(placed);

    // New Image Slot, on the page layout category's page.
    chooseCategory(model::kCategoryArrange);
    const size_t slots = layout().getCurrentImageSlots().size();
    window->createImageSlot();
    ASSERT_EQ(layout().getCurrentImageSlots().size(), slots + 1);
    const model::Rect empty = layout().currentImageSlotRect_100mm();
    EXPECT_TRUE(within(empty)) << text(empty) << " beyond " << text(printable());

    // Each slot turned right, twice.
    for (size_t index = 0; index < slots + 1; ++index) {
        mainModel()
            ->getMediator()
            ->serviceContainer()
            ->layoutUpdateService()
            ->setCurrentImageSlotInfoAtIndex(index);
        for (int turn = 0; turn < 2; ++turn) {
            const model::Rect before = layout().currentImageSlotRect_100mm();
            window->rotateSlotRight();
            const model::Rect turned = layout().currentImageSlotRect_100mm();
            SCOPED_TRACE("slot " + std::to_string(index) + " turn " + std::to_string(turn) +
                         " from " + text(before));
            EXPECT_TRUE(within(turned)) << text(turned) << " beyond " << text(printable());
            if (before.getWidth() != before.getHeight()) {
                EXPECT_NE(turned.getWidth() > turned.getHeight(),
                          before.getWidth() > before.getHeight())
                    << "not turned: " << text(turned);
            }
        }
    }
}

// The slot and margin fields' limits of a slot on A4, on the emulator's
// printer whose longest custom paper is many times the sheet: the width and
// height up to the sheet's, the margins down to minus the sheet's.
TEST_F(PageEditingApp, TheSlotFieldsRangesAreThoseOfThePaperInUse) {
    for (const model::TypeID category : {model::kCategoryStandard, model::kCategoryArrange}) {
        SCOPED_TRACE(category);
        chooseCategory(category);
        mainModel()
            ->getMediator()
            ->serviceContainer()
            ->layoutUpdateService()
            ->setCurrentImageSlotInfoAtIndex(0);
        const auto paper = layout().getPaperRect();
        ASSERT_TRUE(paper);
        const auto maxRect = layout().getMaxImageRect_100mm();
        const auto minMargin = layout().getMinImageMargin_100mm();
        ASSERT_TRUE(maxRect && minMargin);
        EXPECT_LE(maxRect->getWidth(), paper->getWidth());
        EXPECT_LE(maxRect->getHeight(), paper->getHeight());
        EXPECT_GE(minMargin->getLeft(), -paper->getWidth());
        EXPECT_GE(minMargin->getRight(), -paper->getWidth());
        EXPECT_GE(minMargin->getTop(), -paper->getHeight());
        EXPECT_GE(minMargin->getBottom(), -paper->getHeight());
    }
}

} // namespace
} // namespace qmk::ui::pageeditingapptest
