// The size of a new slot from the slot size settings, the gap of the
// arranger, and the last slot size.
#include "qmk/layout/SlotSizeSettings.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/layout/SlotSizeSetting.h"

#include "LayoutAccessorStub.h"
#include "LayoutTestUtil.h"
#include "qmk/modeltest/FakePrintSetting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace qmk::model;
using qmk::model::fakes::FakePrintSetting;

namespace {

struct FakeLayout : LayoutAccessorStub {
    std::shared_ptr<Rect> paper = Rect::create(0, 0, 21000, 29700);
    bool rollFit = false;
    std::shared_ptr<Rect> getPaperRect() const override { return paper; }
    bool isRollFit() const override { return rollFit; }
};

struct FixedRotate : Rotate90AngleCalculator {
    explicit FixedRotate(std::shared_ptr<IPrintSettingAccessor> ps)
        : Rotate90AngleCalculator(nullptr, ps) {}
};

Size sizeOf(const std::shared_ptr<Size100mm>& s) {
    return s ? s->toSize() : Size(-1, -1);
}

} // namespace

TEST(SlotSizeSettings, RollWidthWithALandscapeImageInTheStandardCategory) {
    auto printSetting = std::make_shared<FakePrintSetting>();
    printSetting->rollPaper = true;
    printSetting->rollWidth = 32900;
    FakeLayout layout;
    layout.rollFit = true;
    SlotSizeSettings settings(*printSetting);
    settings.setDefaultSlotSizeSetting(1, true);
    EXPECT_EQ(SlotSizeSettings::slotSizeType(true, 1, true, kCategoryStandard), 11);
    const Size100mm image(6000, 4000);
    EXPECT_EQ(
        sizeOf(settings.calcSlotSize(kCategoryStandard, layout, *printSetting, nullptr, &image)),
        Size(32900, 49350));
}

TEST(SlotSizeSettings, EachRuleGivesItsSize) {
    auto printSetting = std::make_shared<FakePrintSetting>();
    printSetting->rollPaper = true;
    printSetting->rollWidth = 10000;
    printSetting->defaultPaper = Size100mm::create(10000, 15000);
    FakeLayout layout;
    DefaultSlotSizeSetting setting(0, *printSetting);
    setting.setPaperSizeData(PaperSizeData::createCustom("A6", "A6", Size100mm(10500, 14800)));
    const Size100mm image(4000, 6000);
    const struct {
        SlotSizeType type;
        bool withImage;
        Size expected;
    } cases[] = {
        {0, false, Size(10500, 14800)},  {1, false, Size(21000, 29700)},
        {2, false, Size(10000, 15000)},  {3, false, Size(10000, 14142)},
        {4, false, Size(10000, 29700)},  {5, false, Size(10000, 15000)},
        {6, true, Size(10000, 15000)},   {6, false, Size(10000, 10000)},
        {7, false, Size(10000, 15000)},  {8, true, Size(4000, 6000)},
        {8, false, Size(-1, -1)},        {9, false, Size(10000, 14142)},
        {10, true, Size(10000, 15000)},  {11, true, Size(10000, 15000)},
        {11, false, Size(10000, 10000)}, {12, false, Size(-1, -1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            sizeOf(SlotSizeSettings::calcSlotSizeForSlotSizeType(
                c.type, setting, layout, *printSetting, nullptr, c.withImage ? &image : nullptr)),
            c.expected)
            << "type " << c.type;
    }
}

TEST(SlotSizeSettings, TurnedPaperSwapsThePaperSizedRules) {
    auto printSetting = std::make_shared<FakePrintSetting>();
    printSetting->rotate90 = true;
    printSetting->rollWidth = 10000;
    FakeLayout layout;
    FixedRotate rotate(printSetting);
    SlotSizeSettings settings(*printSetting);
    // Arrange category, no image, item type 2: the paper's size, turned.
    EXPECT_EQ(
        sizeOf(settings.calcSlotSize(kCategoryArrange, layout, *printSetting, &rotate, nullptr)),
        Size(29700, 21000));
    EXPECT_EQ(sizeOf(settings.defaultSlotSize(kCategoryArrange, layout, *printSetting, &rotate)),
              Size(29700, 21000));
    DefaultSlotSizeSetting setting(2, *printSetting);
    EXPECT_EQ(sizeOf(SlotSizeSettings::calcSlotSizeForSlotSizeType(
                  9, setting, layout, *printSetting, &rotate, nullptr)),
              Size(29700, 21000));
}

TEST(SlotSizeSettings, UnusableItemTypesFallBackToTheImageSize) {
    auto printSetting = std::make_shared<FakePrintSetting>();
    SlotSizeSettings settings(*printSetting);
    settings.setDefaultSlotSizeSetting(3, true);
    EXPECT_EQ(settings.getSlotSizeItemType(), 1); // no roll paper
    settings.setDefaultSlotSizeSetting(0, false);
    settings.setDefaultPaperSizeData("L", "L size", false, Size100mm(8900, 12700));
    EXPECT_EQ(settings.getSlotSizeItemType(), 0);
    std::string id, name;
    bool custom = true;
    Size100mm size(1, 1);
    settings.getPaperSizeData(&id, &name, &custom, &size);
    EXPECT_EQ(id, "L");
    EXPECT_EQ(name, "L size");
    EXPECT_FALSE(custom);
    EXPECT_EQ(size.toSize(), Size(8900, 12700));

    printSetting->slotPaperSelectable = false;
    EXPECT_EQ(settings.getSlotSizeItemType(), 1);
    std::string untouched = "keep";
    settings.getPaperSizeData(&untouched, &name, &custom, &size);
    EXPECT_EQ(untouched, "keep");
    settings.setDefaultSlotSizeSetting(17, true);
    EXPECT_EQ(settings.getSlotSizeItemType(), 1);
}

TEST(SlotSizeSettings, RefusesANegativeGap) {
    auto printSetting = std::make_shared<FakePrintSetting>();
    SlotSizeSettings settings(*printSetting);
    EXPECT_TRUE(settings.setSlotMargin(Margin100mm(1270)));
    EXPECT_FALSE(settings.setSlotMargin(Margin100mm(-1)));
    EXPECT_EQ(settings.getSlotMargin().left(), 1270);
    // The "no length" marker an empty or non-numeric text parses to.
    EXPECT_FALSE(settings.setSlotMargin(Margin100mm(std::numeric_limits<int32_t>::max())));
    EXPECT_EQ(settings.getSlotMargin().left(), 1270);
}

TEST(SlotSizeSetting, KeepsTheLastSizeWhileUpdatesAreProhibited) {
    SlotSizeSetting last(true, Size100mm(5000, 4000));
    last.setProhibitUpdateSlotSizeSetting(true);
    last.setSlotSizeSetting(false, Size100mm(1, 1));
    bool inscribed = false;
    Size100mm size;
    last.getSlotSizeSetting(&inscribed, &size);
    EXPECT_TRUE(inscribed);
    EXPECT_EQ(size.toSize(), Size(5000, 4000));
    last.setProhibitUpdateSlotSizeSetting(false);
    last.setSlotSizeSetting(false, Size100mm(1000, 2000));
    last.getSlotSizeSetting(&inscribed, nullptr);
    EXPECT_FALSE(inscribed);
}
