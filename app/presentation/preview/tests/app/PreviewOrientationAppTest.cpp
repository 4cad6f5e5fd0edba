// The page as the started application draws it: A4 as the printer gives it
// (taller than wide) and its landscape variant (the same sheet lying across),
// in the standard and the arrange category. The preview turns an upright
// sheet by the layout's orientation; a sheet that already lies across is
// drawn as it lies. Either way every photograph comes out upright: its own
// quarter turns and the preview's add up to none.
#include "ImageFileFixture.h"

#include "qmk/image/ImportFileData.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutDefinitions.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/service/ApplicationServiceContainer.h"
#include "qmk/service/Container.h"
#include "qmk/service/PreviewOperationService.h"
#include "qmk/service/PrintSettingUpdateService.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model::previeworientationapptest {
namespace {

constexpr double kDisplayWidth = 800;
constexpr double kDisplayHeight = 600;

class PreviewOrientationApp : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        model = window->getModel();
        ASSERT_NE(model, nullptr);
        mediator = model->getMediator();
        area = window->getPreviewArea();
        ASSERT_NE(area, nullptr);
        area->getDisplayArea_gunit()->setWidth(kDisplayWidth);
        area->getDisplayArea_gunit()->setHeight(kDisplayHeight);
    }
    void TearDown() override {
        area.reset();
        mediator.reset();
        model.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    model::Layout& layout() const { return *model->getLayout(); }
    std::shared_ptr<model::PrintSetting> printSetting() const {
        return model->getPrinter()->getPrintSetting();
    }
    void changeCategory(model::TypeID category) const {
        mediator->operateModel([&] {
            const auto categories = model->getLayoutCategoryType();
            categories->updateLayoutCategoryTypes(printSetting()->isAvailableNesting());
            categories->setCurrentLayoutCategory(category);
            layout().updateLayoutByLayoutCategoryChanged();
            layout().initializePresetLayout();
            layout().updateLayoutByPrintSettingChanged();
            return MQTResultSuccess;
        });
        ASSERT_EQ(layout().getSetting()->getLayoutCategoryType(), category);
    }
    // The paper of that id, chosen as the print settings area chooses it.
    void choosePaper(const std::string& id) const {
        std::shared_ptr<model::PaperSizeData> wanted;
        for (const auto& paper : printSetting()->getAllPaperSizes()) {
            if (paper && paper->getId() == id) {
                wanted = paper;
            }
        }
        ASSERT_NE(wanted, nullptr) << id;
        const int32_t index = printSetting()->getIndexOfPaperSize(wanted);
        ASSERT_GE(index, 0);
        mediator->serviceContainer()->printSettingUpdateService()->changeCurrentPaperSizeIndex(
            index);
        ASSERT_EQ(printSetting()->getCurrentPaperSize()->getId(), id);
    }
    void importPhoto(uint32_t width, uint32_t height) {
        const std::string path =
            files.cjpeg("photo" + std::to_string(next++) + ".jpg",
                        model::testing::patternPicture(width, height, 3, 8), {});
        const auto operations = mediator->applicationServiceContainer()->previewOperationService();
        EXPECT_EQ(operations->importImageFiles(
                      model::ImportFileData(path, model::PointDouble::create(0, 0)),
                      model::Point(2000, 2000)),
                  MQTResultSuccess);
    }

    model::testing::ImageFiles files;
    int next = 0;
    std::shared_ptr<MainWindowPresentationModel> window;
    std::shared_ptr<model::MainModel> model;
    std::shared_ptr<model::MainMediator> mediator;
    std::shared_ptr<PreviewAreaPresentationModel> area;
};

TEST_F(PreviewOrientationApp, EachPaperIsDrawnInItsOrientationWithUprightPhotos) {
    const std::string a4 = printSetting()->getCurrentPaperSize()->getId();
    const std::string across = a4 + "_R";
    struct Case {
        const char* name;
        model::TypeID category;
        bool lyingPaper;
    };
    const Case cases[] = {
        {"standard, A4", model::kCategoryStandard, false},
        {"standard, A4 across", model::kCategoryStandard, true},
        {"arrange, A4", model::kCategoryArrange, false},
        {"arrange, A4 across", model::kCategoryArrange, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(choosePaper(c.lyingPaper ? across : a4));
        ASSERT_NO_FATAL_FAILURE(changeCategory(c.category));
        importPhoto(1600, 1200);
        importPhoto(1200, 1600);

        const auto paper = area->getPaperSize();
        ASSERT_NE(paper, nullptr);
        const auto sheet = paper->toRectIntType();
        ASSERT_EQ(sheet.width > sheet.height, c.lyingPaper);
        const auto transform = area->PreviewAreaPresentationModelBase::getAffineTransform();
        ASSERT_NE(transform, nullptr);
        const auto drawn = transform->convertRect(model::Rect(sheet));
        const int turn = static_cast<int>(transform->getRotate());
        EXPECT_EQ(area->getPreviewUpsideAngle(), turn);

        // An upright sheet turns with the layout's orientation; a sheet
        // lying across is drawn as it lies.
        const bool landscapeLayout =
            area->getPaperOrient() == model::LayoutOrientationLandscape;
        const bool drawnLandscape = drawn.getWidth() > drawn.getHeight();
        EXPECT_EQ(drawnLandscape, c.lyingPaper || landscapeLayout)
            << drawn.getWidth() << " x " << drawn.getHeight();

        // Every photo's own quarter turns and the preview's make a whole turn.
        const auto items = area->getPreviewImageDraws_mm();
        size_t photos = 0;
        for (const auto& item : items) {
            const auto draw = item->getImageDraw();
            if (!draw || !draw->getModel() || !draw->getModel()->getImageID()) {
                continue;
            }
            ++photos;
            const int own = static_cast<int>(draw->getRotate());
            const auto d = draw->getDstRect()->toRectIntType();
            std::fprintf(stderr, "DBG %s o=%d turn=%d own=%d dst=%d,%d %dx%d sheet %dx%d\n", c.name,
                         (int)area->getPaperOrient(), turn, own, d.left, d.top, d.width, d.height,
                         sheet.width, sheet.height);
            EXPECT_EQ((own + turn) % 4, 0) << "photo turned " << own << ", preview " << turn;
        }
        EXPECT_GE(photos, 1u);
    }
}

} // namespace
} // namespace qmk::view_model::previeworientationapptest
