/*
 * Checks font sizes from the width tables up to the finished text content. The lower tests ask a
 * font directly for its size; the later ones go through DecorationSettings and TextSlotContent,
 * where the slot width, the text length and a delegate can each decide the result. Sizes are kept
 * in tenths of a point, so 83 in a table reads as 8.3 points. DecorationSettings needs
 * initializeAtStartup before its decorations are used.
 */
#include "qmk/layoutgen/Font.h"
#include "AutoFontSize.h"
#include "qmk/layoutgen/DecorationSettings.h"
#include "qmk/layoutgen/TextSlotContent.h"

#include "FixedTextMetrics.h"

#include <gtest/gtest.h>

#include <string>

namespace qmk::model {
namespace {

// An automatic font with the same two tables that photo information uses, neither bold nor italic.
std::shared_ptr<Font> photoInfoFont() {
    return Font::createWithFontFamilyName("DejaVu Sans", DecorationSettings::photoInfoFontTable(),
                                          DecorationSettings::autoShrinkTable(), false, false);
}

TEST(AutoFontSize, PicksTheRowOfTheSlotWidthAndShrinksLongTextsDownToTheFloor) {
    struct Case {
        int32_t width;
        unsigned long length;
        uint32_t expected;
    };
    const Case cases[] = {
        {20000, 0, 83},   // the row of 20780
        {20780, 0, 87},   // exactly a key: the next row applies
        {60000, 0, 200},  // beyond every key but the last
        {20000, 130, 66}, // 80 percent of 83, truncated
        {10000, 400, 51}, // 40 percent of 51 is 20, raised to the floor
        {20000, 120, 83}, // 120 characters still keep the full size
        {0, 0, 51},
    };
    const auto font = photoInfoFont();
    for (const Case& c : cases) {
        // The height is the same large number in each case, so differences in the expected sizes
        // come from width and length alone.
        const auto size = font->getSize(Size(c.width, 99999), c.length);
        ASSERT_TRUE(size);
        // For width 20000 and 130 characters the row gives 83, and 80 percent of that is 66.4, cut
        // to 66. The streamed width and length name the failing case.
        EXPECT_EQ(size->getFontSize_10pt(), c.expected) << c.width << " " << c.length;
        EXPECT_DOUBLE_EQ(size->getFontSize(), c.expected / 10.0);
    }
}

TEST(AutoFontSize, AnEmptyWidthTableGivesZero) {
    // The shrink table is filled, but without a width row there is no size to start from.
    AutoFontSize size(Size(1000, 0), 0, {}, DecorationSettings::autoShrinkTable());
    EXPECT_EQ(size.getFontSize_10pt(), 0u);
}

TEST(Font, FixedSizeIgnoresSlotWidthAndTextLength) {
    EXPECT_DOUBLE_EQ(FontSize::create(105)->getFontSize(), 10.5);
    const auto font = Font::createWithFontFamilyName("Serif", FontSize::create(120), true, false);
    EXPECT_TRUE(font->getIsFamily());
    EXPECT_TRUE(font->getIsBold());
    EXPECT_FALSE(font->getIsAutoSize());
    // Widths far apart and a text of 500 characters must leave the fixed 120 as it is.
    for (int32_t width : {100, 20000, 90000}) {
        EXPECT_EQ(font->getSize(Size(width, 0), 500)->getFontSize_10pt(), 120u);
    }
    // A font made by name with a null size is allowed; it returns null from getSize, which
    // TextSlotContent turns into 0.
    const auto named = Font::createWithFontName("DejaVuSans-Bold", nullptr);
    EXPECT_FALSE(named->getIsFamily());
    EXPECT_FALSE(named->getSize(Size(100, 0), 0));
}

TEST(DecorationSettings, StartUpGivesCentredBlackAutomaticFontsOfThePreferredFamily) {
    auto settings = DecorationSettings::create(std::make_shared<testing::FixedFontGetter>());
    settings->initializeAtStartup();
    for (const auto& d :
         {settings->getPrintSettingInfoDecoration(), settings->getPhotoInfoSettingDecoration()}) {
        ASSERT_TRUE(d);
        EXPECT_EQ(d->getCurrentAlignment(), TextAlignment::Center);
        // Alpha comes first, so this is opaque black.
        EXPECT_EQ(d->getColor()->getValue(), common::RgbaColorValue(255, 0, 0, 0));
        EXPECT_EQ(d->getFont()->getName(), "DejaVu Sans");
        EXPECT_FALSE(d->getFont()->getIsBold());
        EXPECT_FALSE(d->getFont()->getIsItalic());
        EXPECT_TRUE(d->getFont()->getIsAutoSize());
    }
    // 200 characters lie beyond the 120 that still keep the full size, so a font with a shrink
    // table has to react.
    const std::string longText(200, 'x');
    const auto print = TextSlotContent::create(longText, settings->getPrintSettingInfoDecoration());
    const auto photo = TextSlotContent::create(longText, settings->getPhotoInfoSettingDecoration());
    // Print-settings texts keep the size of their width row; photo
    // information longer than 120 characters shrinks.
    EXPECT_DOUBLE_EQ(print->getFontSize(20000, true), 6.9);
    // The same long text with its length ignored keeps the full 8.3 of its width row.
    EXPECT_DOUBLE_EQ(photo->getFontSize(20000, false), 8.3);
    EXPECT_DOUBLE_EQ(photo->getFontSize(20000, true), 5.1); // 60 % of 83 is 49, floor 51
}

TEST(DecorationSettings, BlackBlankAreaTurnsBothTextsWhiteAndBack) {
    auto settings = DecorationSettings::create(std::make_shared<testing::FixedFontGetter>());
    settings->initializeAtStartup();
    settings->updateOnModelRelation(true);
    // Compares pointers: both decorations share one colour object after the update.
    EXPECT_EQ(settings->getPrintSettingInfoDecoration()->getColor(),
              settings->getPhotoInfoSettingDecoration()->getColor());
    EXPECT_EQ(settings->getPhotoInfoSettingDecoration()->getColor()->getRed(), 255);
    EXPECT_EQ(settings->getPhotoInfoSettingDecoration()->getColor()->getAlpha(), 255);
    settings->updateOnModelRelation(false);
    EXPECT_EQ(settings->getPrintSettingInfoDecoration()->getColor()->getRed(), 0);
}

// Answers each request with the size given at construction, whatever the content.
class FixedDelegate : public ITextSlotContentDelegate {
public:
    explicit FixedDelegate(double size)
        : size_(size) {}
    double textSlotContentGetFontSize(const TextSlotContent&) override { return size_; }

private:
    double size_;
};

// Zero means "no answer", so the automatic size of 8.3 remains for three characters at width
// 20000.
TEST(TextSlotContent, DelegateSizeWinsUnlessItAnswersZero) {
    auto settings = DecorationSettings::create(std::make_shared<testing::FixedFontGetter>());
    settings->initializeAtStartup();
    auto content = TextSlotContent::create("abc", settings->getPhotoInfoSettingDecoration());
    FixedDelegate zero(0), fixed(12.5);
    content->setDelegate(&zero);
    EXPECT_DOUBLE_EQ(content->getFontSize(20000, true), 8.3);
    content->setDelegate(&fixed);
    // Widths 100 and 90000 give the same 12.5, so the width table has no say once the delegate
    // answers.
    EXPECT_DOUBLE_EQ(content->getFontSize(100, true), 12.5);
    EXPECT_DOUBLE_EQ(content->getFontSize(90000, false), 12.5);
}

} // namespace
} // namespace qmk::model
