/*
 * Checks the texts that TextSlotContentCreator and TextSettingManager build for footers and photo
 * information, and the font sizes used for their line heights. Tests change fields of the fake
 * settings or images and compare the joined string with a literal. The creator is called directly
 * for print setting texts, while the manager first receives the fakes through initializeAtStartup.
 * A size getter shared by test and manager records the last font size, which makes the sizing
 * visible.
 */
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/layoutgen/TextSlotContentCreator.h"

#include "FakeTextSources.h"
#include "FixedTextMetrics.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using testing::FakeImages;
using testing::FakePrintSettings;

class TextContents : public ::testing::Test {
protected:
    FakePrintSettings settings;
    FakeImages images;
    std::shared_ptr<TextDecoration> decoration = TextDecoration::create();

    // Builds a new creator on each call, so settings changed between calls take effect. It also
    // checks that the very same decoration object comes back, as comparing shared pointers
    // compares addresses.
    std::string footer(const std::string& text, bool withPrintSettings = true) {
        TextSlotContentCreator creator(settings, images);
        auto content = creator.createTextInputInfoContent(text, withPrintSettings, decoration);
        EXPECT_EQ(content->getDecoration(), decoration);
        return content->getText();
    }
};

TEST_F(TextContents, FooterWithProfileAndMatchingMethodListsEightItemsInOrder) {
    // Unlocalised keys stand for their texts.
    EXPECT_EQ(footer("Trip"), "Trip Tenzo P1 USB: Glossy Fine IDS_ANY_DELIMITER IDS_ANY_DELIMITER "
                              "Glossy profile IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL");
}

TEST_F(TextContents, EmptyItemsAddNothingAtTheStartAndALoneBlankLater) {
    settings.printer.clear();
    // rfind with position 0 can match only at the start, so a result of 0 means the text has this
    // prefix.
    EXPECT_EQ(footer("").rfind("Glossy Fine", 0), 0u);
    settings.printer = "P";
    // An empty item after the first text still brings its separator: "Head", "P", "" and "Fine"
    // join with two blanks before "Fine".
    settings.media.clear();
    EXPECT_EQ(footer("Head").rfind("Head P  Fine", 0), 0u);
    EXPECT_EQ(footer("A", false), "A");
}

TEST_F(TextContents, QualityProfileAndMatchingChoices) {
    settings.custom = true;
    settings.qualityId = 5;
    settings.usesProfile = false;
    settings.matching = 3;
    EXPECT_EQ(footer(""), "Tenzo P1 USB: Glossy IDS_PRINT_STRING_QUALITY5 IDS_ANY_DELIMITER "
                          "IDS_ANY_DELIMITER Vivid IDS_MAIN_COLORMANAGEMENT_SATURATION");
    // The automatic profile puts a fixed key in place of the profile name, and with matching off
    // the text ends there without a trailing blank. Quality switched off leaves an empty item,
    // hence two blanks after "Glossy", although qualityId is still 5.
    settings.usesProfile = true;
    settings.profileAuto = true;
    settings.matchingEnabled = false;
    settings.quality = false;
    EXPECT_EQ(footer(""), "Tenzo P1 USB: Glossy  IDS_ANY_DELIMITER IDS_ANY_DELIMITER "
                          "IDS_MAIN_COLORMANAGEMENT_AUTO");
}

TEST_F(TextContents, MonochromePrintsTheTonePointOnlyForTheCustomTone) {
    settings.color = false;
    EXPECT_EQ(footer("M"), "M Tenzo P1 USB: Glossy Fine IDS_ANY_DELIMITER "
                           "IDS_PRINT_STRING_GRAYSCALE Hard Cool "
                           "IDS_PRINTSETTINGINFO_HIGHLIGHT_SHADOW");
    // Tone id 4 puts IDS_ANY_DELIMITER where "Cool" stood. Only this fragment is looked for, not
    // the whole text.
    settings.toneId = 4;
    EXPECT_NE(footer("M").find("Hard IDS_ANY_DELIMITER IDS_PRINTSETTINGINFO_HIGHLIGHT"),
              std::string::npos);
}

TEST_F(TextContents, PhotoInformationFollowsTheDefaultItemOrderAndSkipsUnknownItems) {
    ImagePhotoInfo full{"a.tif", true, "2026/01/02", "Cam",     "50mm", "M",
                        "1/125", "F8", "+1/3",       "ISO 100", "Auto", "Std"};
    // The false flag outweighs the filled fields: the date and "Cam" are not printed, only the
    // name.
    ImagePhotoInfo plain{"b.tif", false, "2026/01/02", "Cam", "", "", "", "", "", "", "", ""};
    images.images[1] = full;
    images.images[2] = plain;
    TextSettingManager manager;
    manager.initializeAtStartup(settings, images, std::make_shared<testing::FixedFontGetter>(),
                                std::make_shared<testing::FixedTextSizeGetter>());
    const auto& list = manager.getPrintPhotoInfos();
    ASSERT_EQ(list.size(), 11u);
    // By default an item's position equals its enum value, 0 to 10, and all are switched on; the
    // full text expected below relies on this order.
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(list[i].getPrintPhotoInfoType()), i);
        EXPECT_TRUE(list[i].getUsePrintPhotoInfo());
    }
    auto text = [&](const ImageID& id) {
        auto content = manager.getContentForTextSlotWithImageSlot(id, 0);
        EXPECT_EQ(content->getDecoration(),
                  manager.getDecorationSettings()->getPhotoInfoSettingDecoration());
        return content->getText();
    };
    EXPECT_EQ(text(ImageID(1, 0)), "a.tif 2026/01/02 Cam 50mm M 1/125 F8 +1/3 ISO 100 Auto Std");
    EXPECT_EQ(text(ImageID(2, 0)), "b.tif");
    // Neither id 3 nor the default id was given an entry, yet both yield a content object with
    // empty text and the usual decoration.
    EXPECT_EQ(text(ImageID(3, 0)), "");
    EXPECT_EQ(text(ImageID()), "");

    // The list decides order and choice: Lens precedes ImageName, and Date is dropped because its
    // flag is false.
    std::vector<PrintPhotoInfo> some = {
        *PrintPhotoInfo::create(PrintPhotoInfoType::Lens, true),
        *PrintPhotoInfo::create(PrintPhotoInfoType::Date, false),
        *PrintPhotoInfo::create(PrintPhotoInfoType::ImageName, true)};
    EXPECT_EQ(TextSlotContentCreator::getPhotoInfos(full, some),
              (std::vector<std::string>{"50mm", "a.tif"}));
}

// Gives one answer from both hooks. While answer is null, the manager keeps its own content for a
// text slot.
class ReplacingDelegate : public ITextSettingManagerDelegate {
public:
    std::shared_ptr<TextSlotContent> answer;
    std::shared_ptr<TextSlotContent>
    textSettingManagerGetContentForTextSlotWithImageSlot(const TextSettingManager&,
                                                         const std::shared_ptr<TextDecoration>&,
                                                         const ImageID&, int) override {
        return answer;
    }
    std::shared_ptr<TextSlotContent>
    textSettingManagerGetContentForTextSlot(const TextSettingManager&,
                                            const std::shared_ptr<TextDecoration>&,
                                            const TextSlotInfo&) override {
        return answer;
    }
};

TEST_F(TextContents, ManagerDelegateReplacesSlotContentsButNotLineHeightsOfHeaderAndFooter) {
    TextSettingManager manager;
    auto sizes = std::make_shared<testing::FixedTextSizeGetter>();
    manager.initializeAtStartup(settings, images, std::make_shared<testing::FixedFontGetter>(),
                                sizes);
    ReplacingDelegate delegate;
    manager.setDelegate(&delegate);
    auto slot = TextSlotInfo::create();
    auto content = manager.getContentForTextSlot(slot.get(), "A", false);
    EXPECT_EQ(content->getText(), "A");
    EXPECT_EQ(content->getDecoration(),
              manager.getDecorationSettings()->getPrintSettingInfoDecoration());
    delegate.answer = TextSlotContent::create("mine", TextDecoration::create());
    EXPECT_EQ(manager.getContentForTextSlot(slot.get(), "A", false), delegate.answer);
    // A header line height passes no slot: 6.9 pt for 20000 rounds up to 7 pt.
    EXPECT_EQ(manager.getTextInputSlotLineHeight(20000, "A", false), 247u);
    // The getter is handed the size before rounding, 6.9 and not 7.
    EXPECT_DOUBLE_EQ(sizes->lastFontSize, 6.9);
}

TEST_F(TextContents, PhotoInformationLineHeightsCountTheTextLength) {
    ImagePhotoInfo longName;
    longName.name = std::string(130, 'n');
    images.images[1] = longName;
    TextSettingManager manager;
    auto sizes = std::make_shared<testing::FixedTextSizeGetter>();
    manager.initializeAtStartup(settings, images, std::make_shared<testing::FixedFontGetter>(),
                                sizes);
    // The returned height is ignored, because the recorded font size is what matters: 130
    // characters give 6.6 here.
    manager.getPhotoInfoSlotLineHeight(20000, ImageID(1, 0), 0);
    EXPECT_DOUBLE_EQ(sizes->lastFontSize, 6.6);
    // A header text of the same length is never shrunk.
    manager.getTextInputSlotLineHeight(20000, std::string(130, 'n'), false);
    EXPECT_DOUBLE_EQ(sizes->lastFontSize, 6.9);
}

} // namespace
} // namespace qmk::model
