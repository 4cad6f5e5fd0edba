// The layout document holding the real text settings, with the real layout
// creators: start-up computes what can be printed, the creators read the
// full text settings, a header switched on gets its slot on the page, and
// header and footer trade places when the nesting category is entered.
#include "DefaultLayoutInfoCreatorFactory.h"
#include "qmk/layoutgen/TextSetting.h"

#include "../../layout/tests/LayoutFixture.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

struct LayoutWithTextSetting : ::testing::Test, LayoutStartupParts {
    DefaultLayoutInfoCreatorFactory factory;
    std::shared_ptr<TextSetting> text = TextSetting::create();
    std::shared_ptr<Layout> layout = Layout::create();

    void SetUp() override {
        layout->setLayoutInfoCreatorFactory(&factory);
        layout->setTextSetting(text);
        startUp(*layout);
    }
    size_t textSlotsOf(TextSlotTypeID type) const {
        size_t n = 0;
        for (const auto& slot : layout->getTextSlots()) {
            n += slot->getTextSlotType() == type;
        }
        return n;
    }
};

TEST_F(LayoutWithTextSetting, StartUpComputesWhatCanBePrinted) {
    EXPECT_TRUE(text->getCanPrintHeaderSettings());
    EXPECT_TRUE(text->getCanPrintFooterSettings());
    EXPECT_TRUE(text->getCanPrintPhotoInfo());
    // The creators are handed the text settings themselves, not a stand-in.
    EXPECT_EQ(layout->getTextSettingAccessor(), text.get());
}

TEST_F(LayoutWithTextSetting, AHeaderSwitchedOnGetsItsSlotOnThePage) {
    ASSERT_EQ(textSlotsOf(kTextSlotHeader), 0u);
    layout->setIsPrintHeaderSettings(true);
    EXPECT_TRUE(text->getIsPrintHeaderSettings());
    EXPECT_EQ(textSlotsOf(kTextSlotHeader), 1u);
    layout->setIsPrintHeaderSettings(false);
    EXPECT_EQ(textSlotsOf(kTextSlotHeader), 0u);
}

// The layout keeps its pages when the printer's paper arrives or changes
// (the printable area of a layout made before the printer was known is the
// whole paper): header and footer switched on before or after the change
// lie inside the new printable area, or the print check refuses the page.
TEST(LayoutWithTextSettingPaper, HeaderAndFooterStayInsideANewPrintableArea) {
    struct Case {
        const char* name;
        Rect paperBefore;
        Rect printableBefore;
        Rect paper;
        Rect printable;
        bool switchedOnBefore;
    };
    const Rect a4(0, 0, 21000, 29700);
    const Rect a3(0, 0, 29700, 42000);
    const Case cases[] = {
        {"printer arrives, then header and footer", a4, a4, a4, Rect(300, 300, 20400, 29100),
         false},
        {"header and footer, then the printer", a4, a4, a4, Rect(300, 300, 20400, 29100), true},
        {"A4 becomes A3", a4, Rect(300, 300, 20400, 29100), a3, Rect(500, 500, 28700, 41000),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A layout of its own per case, started on the paper before.
        struct Parts : LayoutStartupParts {
            DefaultLayoutInfoCreatorFactory factory;
            std::shared_ptr<TextSetting> text = TextSetting::create();
            std::shared_ptr<Layout> layout = Layout::create();
        } parts;
        parts.printSetting->paper = c.paperBefore;
        parts.printSetting->printable = c.printableBefore;
        parts.layout->setLayoutInfoCreatorFactory(&parts.factory);
        parts.layout->setTextSetting(parts.text);
        parts.startUp(*parts.layout);
        if (c.switchedOnBefore) {
            parts.layout->setIsPrintHeaderSettings(true);
            parts.layout->setIsPrintFooterSettings(true);
        }
        parts.printSetting->paper = c.paper;
        parts.printSetting->printable = c.printable;
        parts.layout->updateLayoutByPrintSettingChanged();
        parts.layout->setIsPrintHeaderSettings(true);
        parts.layout->setIsPrintFooterSettings(true);
        const auto printable = parts.layout->getPrintableRect();
        ASSERT_TRUE(printable);
        ASSERT_EQ(*printable, c.printable);
        const auto slots = parts.layout->getTextSlots();
        ASSERT_EQ(slots.size(), 2u);
        for (const auto& slot : slots) {
            const auto rect = slot->getRect_100mm();
            ASSERT_TRUE(rect);
            EXPECT_TRUE(printable->containsRect(*rect))
                << "slot " << slot->getTextSlotType() << " at " << rect->getLeft() << ", "
                << rect->getTop() << ", " << rect->getWidth() << " x " << rect->getHeight();
        }
    }
}

TEST_F(LayoutWithTextSetting, EnteringNestingMovesTheHeaderTextToTheFooter) {
    text->setIsPrintHeaderSettings(true);
    text->setHeaderText("Exhibition");
    category->category = kCategoryNesting;
    layout->updateLayoutByLayoutCategoryChanged();
    EXPECT_EQ(layout->getSetting()->getLayoutCategoryType(), kCategoryNesting);
    EXPECT_EQ(text->getFooterText(), "Exhibition");
    EXPECT_TRUE(text->getHeaderText().empty());
    EXPECT_TRUE(text->getIsPrintFooterSettings());
    // Nesting prints no footer.
    EXPECT_FALSE(text->getCanPrintFooterSettings());
}

} // namespace
} // namespace qmk::model
