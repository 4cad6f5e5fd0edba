// A layout saved into a favourite, written as XML text, read back and applied
// to a fresh layout comes back as it was.
#include "FavoriteInfoSchema.h"

#include "LayoutFixture.h"
#include "XmlText.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using favorite::FavoriteInfoData;
using favorite::FavoriteInfoSchema;

// Two pages of the arrangement's preset with two slots.
void useTwoPagesOfTwo(Fixture& f) {
    // Page count and category are set before the settings are synchronised, and the layout is
    // built last. The test depends on the result, since it reaches for the second page and for the
    // second slot of the first.
    f.factory.pages = 2;
    f.category->category = kCategoryArrange;
    f.layout->getSetting()->synchronizeAll();
    f.layout->toDefaultPresetLayout();
}

// The rectangles themselves are copied out, so two layouts compare by value and not by pointer.
// The flat list hides where a page ends, which is why the test checks the page count separately.
std::vector<Rect> allSlotRects(const LayoutInfo& info) {
    std::vector<Rect> rects;
    for (const auto& page : info.getLayoutPages()) {
        for (const auto& slot : page->getImageSlots()) {
            rects.push_back(*slot->getRect_100mm());
        }
    }
    return rects;
}

TEST(LayoutFavoriteRoundTrip, ALayoutComesBackThroughXmlText) {
    Fixture saved;
    useTwoPagesOfTwo(saved);
    auto pages = saved.info()->getLayoutPages();
    // A slot moved by hand sets this layout apart from the plain preset, so a restore that just
    // applied the preset again would fail.
    pages[1]->getImageSlot(0)->placeRect_100mm(Rect::create(2500, 3000, 6000, 4500), true);
    pages[0]->getImageSlot(1)->setIsInscribed(false);
    auto setting = saved.layout->getSetting();
    setting->setIsApplyingAllImages(true);
    setting->setCurrentImagePositionType(setting->getImagePositionType(1));
    // The angle brackets have to survive being escaped and read back.
    saved.text->headerText = "Summer <2024>";
    saved.text->printHeader = true;
    saved.layout->changeLayoutOrientation(LayoutOrientationPortrait);

    FavoriteInfoData data;
    data.version = FavoriteInfoData::kCurrentVersion;
    data.name = "Two up";
    data.fileName = "Favorite_2.xml";
    data.layoutCategoryType = {kCategoryArrange, "Arrange"};
    data.printSetting.currentPaperSizeID = "A4";
    // The head of the favourite is filled in above; this call adds the layout to the same data,
    // and 0 means success.
    ASSERT_EQ(saved.layout->serializeFavorite(data, nullptr), 0);

    // Going through real text, not the document in memory, includes escaping and number formatting
    // in the test.
    const std::string text = qmk::testing::toText(*FavoriteInfoSchema::toDocument(data));
    FavoriteInfoData read;
    ASSERT_TRUE(FavoriteInfoSchema::fromDocument(qmk::testing::fromText(text), read)) << text;

    Fixture restored;
    // Just the category is prepared. The preset, the pages and the settings are left for the
    // favourite to bring.
    restored.category->category = kCategoryArrange;
    ASSERT_TRUE(restored.layout->canDeserializeFavorite(read));
    restored.layout->preDeserializeFavorite();
    EXPECT_EQ(restored.layout->deserializeFavorite(read, nullptr), 0);
    restored.layout->postDeserializeFavorite();

    EXPECT_TRUE(restored.layout->getCurrentLayoutTypeInfo()->getIsEqualPreset(PresetLayoutTwo));
    ASSERT_EQ(restored.info()->getLayoutPages().size(), 2u);
    // The expected values come from the saved layout, so whatever the change of orientation did to
    // its slots is included.
    EXPECT_EQ(allSlotRects(*restored.info()), allSlotRects(*saved.info()));
    EXPECT_FALSE(restored.info()->getLayoutPages()[0]->getImageSlot(1)->getIsInscribed());
    EXPECT_EQ(restored.info()->getPaperOrient(), LayoutOrientationPortrait);
    const auto restoredSetting = restored.layout->getSetting();
    EXPECT_TRUE(restoredSetting->getIsApplyingAllImages());
    EXPECT_EQ(restoredSetting->getCurrentImagePositionType()->getId(), 1);
    EXPECT_EQ(restored.text->headerText, "Summer <2024>");
    EXPECT_TRUE(restored.text->printHeader);
}

} // namespace
} // namespace qmk::model
