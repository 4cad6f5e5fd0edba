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
