// The roll paper follow-ups of a real main model on the emulator's roll
// printer: the nesting page's paper taken from the roll when the category
// becomes nesting (and again when the roll changes), a fit-roll paper
// taking the aspect of the image placed in the standard category's slot,
// the layout following the paper each time, and a start-up in nesting
// arranging the slots of the images a host handed over.
#include "HandingOverHost.h"
#include "PreviewServicesFixture.h"

#include "qmk/common/NestingDefines.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/userdata/Favorite.h"

#include "printeremu/PrinterEmulator.h"
#include "printeremu/Profile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

namespace qmk::model::testing {
namespace {

// The longest roll the program lays a nesting page out on.
constexpr int32_t kNestingPreviewLength = 1800000;

using Extent = std::pair<int32_t, int32_t>;

Extent extentOf(const Rect& rect) {
    return {rect.getWidth(), rect.getHeight()};
}

// The emulator answers as a roll printer that names only the custom lengths
// it takes (up to 18 m on its rolls), with no shorter recommended length.
void servePlainLengths(printeremu::PrinterEmulator& emulator) {
    std::string error;
    const auto profile = printeremu::Profile::load("lx-q4", &error);
    ASSERT_TRUE(profile) << error;
    std::istringstream capability(profile->documents.at("capability"));
    std::string plain;
    for (std::string line; std::getline(capability, line);) {
        if (line.find("papersize_custom_height_recommended") == std::string::npos) {
            plain += line + "\n";
        }
    }
    ASSERT_NE(plain.find("inputbin_p2\">8900:1800000"), std::string::npos);
    emulator.setDocument("capability", plain);
}

class RollPaperFollowUps : public PreviewServicesTest {
protected:
    void prepareEmulator() override {
        if (plainLengths_) {
            servePlainLengths(*emulator_);
        }
    }

    bool changeCategory(TypeID category) {
        const auto& c = services();
        const auto render = c.renderUpdateService();
        const auto galleryWrap = c.galleryWrapStartStopService();
        const auto images = c.gwImageRootImageUpdateService();
        const auto categories = c.layoutCategoryUpdateService();
        return render && galleryWrap && images && categories &&
               categories->changeCurrentLayoutCategory(category, *render, *galleryWrap, *images);
    }
    PrintSetting& printSetting() const { return *model_->getPrinter()->getPrintSetting(); }
    // Width and height of the print setting's and the layout's paper.
    Extent paper() const { return extentOf(printSetting().paperRect_100mm()); }
    Extent layoutPaper() const { return extentOf(layout().paperRect_100mm()); }
    // A 2:1 JPEG in the first slot of the current page, that slot current.
    void placeWideImage() {
        const std::string path = jpeg("wide.jpg");
        mediator().operateModel([&] {
            std::vector<std::shared_ptr<ImageIDSet>> sets;
            imageRoot().importFiles(ImportFileData({path}, nullptr), 1, nullptr, &sets);
            const auto slots = layout().getCurrentImageSlots();
            if (!sets.empty() && !slots.empty()) {
                layout().assignImage(slots.front(), sets.front());
                layout().setCurrentImageSlotInfoAtIndex(0);
            }
            return MQTResult::Success;
        });
        const auto slot = layout().getCurrentImageSlot();
        ASSERT_TRUE(slot && slot->hasImage());
    }

    bool plainLengths_ = true;
};

TEST_F(RollPaperFollowUps, EnteringNestingLaysThePageOnTheLongestRollOfTheRollsWidth) {
    start();
    ASSERT_TRUE(printSetting().getCurrentInputBin()->getIsRollPaper());
    const int32_t width = printSetting().getRollPaperWidth();
    ASSERT_GT(width, 0);
    ASSERT_EQ(paper(), Extent(21000, 29700));

    ASSERT_TRUE(changeCategory(kCategoryNesting));
    EXPECT_EQ(printSetting().currentPaperSizeId(), common::NESTING_PAPERID);
    EXPECT_EQ(paper(), Extent(width, kNestingPreviewLength));
    EXPECT_EQ(layoutPaper(), paper());

    // Another roll width: the nesting paper follows the roll.
    const auto rolls = printSetting().getRollPaperOption()->getRollPaperOptions();
    int32_t other = -1;
    for (size_t i = 0; i < rolls.size() && other < 0; ++i) {
        if (rolls[i] && static_cast<int32_t>(rolls[i]->getWidth_100mm()) != width) {
            other = static_cast<int32_t>(i);
        }
    }
    ASSERT_GE(other, 0);
    const auto slots = services().layoutSlotModifyService();
    ASSERT_TRUE(
        services().rollPaperUpdateService()->changeCurrentRollPaperIndex(other, slots.get()));
    const int32_t newWidth = printSetting().getRollPaperWidth();
    EXPECT_NE(newWidth, width);
    EXPECT_EQ(paper(), Extent(newWidth, kNestingPreviewLength));
    EXPECT_EQ(layoutPaper(), paper());
}

class RollPaperFollowUpsOnARecommendedLength : public RollPaperFollowUps {
protected:
    void prepareEmulator() override { plainLengths_ = false; }
};

TEST_F(RollPaperFollowUpsOnARecommendedLength, ARollShorterThanThePreviewHoldsThePreviewAtItsEnd) {
    // The profile's printer recommends at most 11 m on its rolls, and the
    // printer library takes no custom length beyond it: the nesting page's
    // 18 m strip is held at the roll's 11 m, on the paper and the layout.
    start();
    const int32_t width = printSetting().getRollPaperWidth();
    ASSERT_GT(width, 0);
    EXPECT_TRUE(changeCategory(kCategoryNesting));
    EXPECT_EQ(model_->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(), kCategoryNesting);
    EXPECT_EQ(printSetting().currentPaperSizeId(), common::NESTING_PAPERID);
    EXPECT_EQ(paper(), Extent(width, 1100000));
    EXPECT_EQ(layoutPaper(), paper());
}

TEST_F(RollPaperFollowUps, AnImagePlacedWithFitToRollGivesThePaperItsAspect) {
    struct Case {
        const char* name;
        bool fitRoll;
    };
    for (const Case c : {Case{"fit to roll off", false}, Case{"fit to roll on", true}}) {
        SCOPED_TRACE(c.name);
        start();
        const int32_t width = printSetting().getRollPaperWidth();
        mediator().applicationServiceContainer()->printSettingOperationService()->changeIsFitRoll(
            c.fitRoll);
        ASSERT_EQ(printSetting().getIsFitRoll(), c.fitRoll);
        // Without an image a fit-roll paper is square.
        const Extent before = paper();
        EXPECT_EQ(before, c.fitRoll ? Extent(width, width) : Extent(21000, 29700));

        placeWideImage();
        if (c.fitRoll) {
            // The roll's width, as long as the 2:1 image needs and no longer.
            EXPECT_EQ(paper().first, width);
            EXPECT_LT(paper().second, width * 6 / 10);
            EXPECT_GE(paper().second, width / 2);
        } else {
            EXPECT_EQ(paper(), before);
        }
        EXPECT_EQ(layoutPaper(), paper());
        model_->cancelImageTaskAll();
    }
}

// A Lightroom folder's images handed over at start-up, on the roll printer
// with the plain lengths, current from the start.
class NestingHostStartUp : public MainModelTest {
protected:
    void SetUp() override {
        MainModelTest::SetUp();
        servePlainLengths(*emulator_);
        registerRollPrinter("SN-A");
        PrinterInfoManager().setCurrentPrinterIndex(0);
        std::vector<std::string> paths;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            paths.push_back(files_.writeFile(name, files_.plainJpeg()));
        }
        host_ = std::make_unique<HandingOverHost>(paths, 0);
        ASSERT_TRUE(imageManager_->registerImageLoader(host_.get()));
        startApplication(LaunchAppType::LightroomFolder);
    }
    void TearDown() override {
        for (const auto& model : models_) {
            model->cancelImageTaskAll();
        }
        MainModelTest::TearDown();
    }

    JpegFixture files_;
    std::unique_ptr<HandingOverHost> host_;
};

TEST_F(NestingHostStartUp, ANestingStartUpArrangesTheHandedOverImagesSlots) {
    // One run leaves a favourite in nesting, the next starts with it.
    {
        const auto model = createModel();
        model->initializeAtStartup();
        const auto& c = *model->getMediator()->serviceContainer();
        const auto render = c.renderUpdateService();
        const auto galleryWrap = c.galleryWrapStartStopService();
        const auto images = c.gwImageRootImageUpdateService();
        ASSERT_TRUE(c.layoutCategoryUpdateService()->changeCurrentLayoutCategory(
            kCategoryNesting, *render, *galleryWrap, *images));
        useDriverColorMode(*model);
        ASSERT_EQ(model->getFavorite()->registerCurrentSetting("Roll"), MQTResult::Success);
        model->endProcessing();
    }
    const auto model = createModel();
    model->initializeAtStartup();
    ASSERT_EQ(model->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(), kCategoryNesting);
    const auto slots = model->getLayout()->getCurrentImageSlots();
    ASSERT_EQ(slots.size(), 3u);
    // The images' slots, placed over one another when handed over, are
    // arranged apart in one row on the roll.
    const auto paper = model->getLayout()->paperRect_100mm();
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto rect = slots[i]->getRect_100mm();
        EXPECT_TRUE(paper.containsRect(*rect)) << i;
        EXPECT_EQ(rect->getBottom(), slots[0]->getRect_100mm()->getBottom()) << i;
        for (size_t j = i + 1; j < slots.size(); ++j) {
            EXPECT_FALSE(rect->getIntersect(*slots[j]->getRect_100mm())) << i << " and " << j;
        }
    }
}

} // namespace
} // namespace qmk::model::testing
