// The layout document built end to end through the real layout creators:
// start-up and a change of layout type generate their pages on the paper.
#include "qmk/model/DefaultLayoutInfoCreatorFactory.h"

#include "../../layout/tests/FakeImageRoot.h"
#include "../../layout/tests/FakePrintSetting.h"

#include "qmk/model/IImageRootModifier.h"
#include "qmk/model/ILayoutCategoryAccessor.h"
#include "qmk/model/IRegisteredLayoutPrinterAccessor.h"
#include "qmk/model/Layout.h"
#include "qmk/model/LayoutTypeInfo.h"
#include "qmk/model/PrinterMarks.h"
#include "qmk/model/Rotate90AngleCalculator.h"
#include "qmk/model/SlotSizeSetting.h"
#include "qmk/model/SlotSizeSettings.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

struct StandardCategory : ILayoutCategoryAccessor {
    TypeID getCurrentLayoutCategoryTypeID() const override { return kCategoryStandard; }
};

struct NoImages : IImageRootModifier {
    bool isMaxCount(const ImageID&, bool) const override { return false; }
    bool setTrimRect(const ImageID&, int, const Rect&) override { return false; }
    void clearAllImageCount() override {}
    bool isInMainImages(const ImageID&) const override { return true; }
    ImageSize getImageSize(const ImageID&) const override { return {}; }
    int countUpImage(const ImageID&, ImageIDSet*) override { return 1; }
};

struct A4Printer : IRegisteredLayoutPrinterAccessor {
    std::string getCurrentPaperSizeID() const override { return "A4"; }
    void setRegisteredPaperSize(const std::string&) override {}
    bool isAvailablePaperSize(const std::string& id) const override { return id == "A4"; }
    bool isRollFitSupported() const override { return false; }
    bool isRollFit() const override { return false; }
    bool setIsRollFit(bool) override { return false; }
    bool isCurrentInputBinRollPaper() const override { return false; }
};

struct LayoutWithCreators : ::testing::Test {
    std::shared_ptr<FakePrintSetting> printSetting = std::make_shared<FakePrintSetting>();
    std::shared_ptr<StandardCategory> category = std::make_shared<StandardCategory>();
    FakeImageRoot imageRoot;
    NoImages modifier;
    A4Printer printer;
    std::shared_ptr<PrinterMarks> marks = PrinterMarks::create();
    SlotSizeSettings slotSizes{*printSetting};
    SlotSizeSetting lastSlot{true, Size100mm(5000, 4000)};
    Rotate90AngleCalculator rotate90{category, printSetting};
    DefaultLayoutInfoCreatorFactory factory;
    std::shared_ptr<Layout> layout = Layout::create();

    void SetUp() override {
        layout->setLayoutInfoCreatorFactory(&factory);
        layout->initializeAtStartup(imageRoot, modifier, printer, *printSetting, *category, marks,
                                    slotSizes, lastSlot, lastSlot, rotate90, 0);
        layout->initializePresetLayout();
    }

    // Every slot of the current page lies inside the paper.
    void expectSlotsOnThePaper(size_t expectedSlots) const {
        auto info = layout->getCurrentLayoutInfo();
        ASSERT_TRUE(info);
        auto page = info->getCurrentLayoutPageInfo();
        ASSERT_TRUE(page);
        ASSERT_EQ(page->numOfImageSlots(), expectedSlots);
        const Rect paper = layout->paperRect_100mm();
        for (size_t i = 0; i < expectedSlots; ++i) {
            const Rect slot = *page->getImageSlot(i)->getRect_100mm();
            EXPECT_FALSE(slot.isEmpty());
            EXPECT_GE(slot.getLeft(), paper.getLeft());
            EXPECT_GE(slot.getTop(), paper.getTop());
            EXPECT_LE(slot.getLeft() + slot.getWidth(), paper.getLeft() + paper.getWidth());
            EXPECT_LE(slot.getTop() + slot.getHeight(), paper.getTop() + paper.getHeight());
        }
    }
};

TEST_F(LayoutWithCreators, StartUpGeneratesTheDefaultPresetPageOnThePaper) {
    EXPECT_TRUE(layout->isInitialized());
    EXPECT_TRUE(layout->isCurrentLayoutFixed());
    expectSlotsOnThePaper(1);
}

TEST_F(LayoutWithCreators, ChangingThePresetGeneratesItsPages) {
    struct Case {
        PresetLayoutType preset;
        size_t slotsPerPage;
    };
    for (const Case c : {Case{PresetLayoutTwo, 2}, Case{PresetLayoutFour, 4},
                         Case{PresetLayoutSix, 6}, Case{PresetLayoutOne, 1}}) {
        SCOPED_TRACE(c.slotsPerPage);
        layout->setCurrentLayoutTypeInfo(LayoutTypeInfo::createFixedLayout("preset", c.preset));
        expectSlotsOnThePaper(c.slotsPerPage);
    }
}

} // namespace
} // namespace qmk::model
