// A layout saved into a favourite's settings file, read back and applied to
// a fresh layout comes back as it was; damaged files are refused and leave
// the disk alone.
#include "LayoutFixture.h"
#include "TestFolder.h"
#include "qmk/layout/PositionType.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/userdata/FavoriteFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using favorite::FavoriteInfoData;

// Two pages of the arrangement's preset with two slots.
void useTwoPagesOfTwo(Fixture& f) {
    // The page count and the category have to be in place before the settings synchronize and the
    // default preset layout is built, because the layout is made from what they say at that
    // moment.
    f.factory.pages = 2;
    f.category->category = kCategoryArrange;
    f.layout->getSetting()->synchronizeAll();
    f.layout->toDefaultPresetLayout();
}

// Joins the slots page after page, so equal results mean equal rectangles in equal order but say
// nothing about page boundaries; the page count is checked on its own.
std::vector<Rect> allSlotRects(const LayoutInfo& info) {
    std::vector<Rect> rects;
    for (const auto& page : info.getLayoutPages()) {
        for (const auto& slot : page->getImageSlots()) {
            rects.push_back(*slot->getRect_100mm());
        }
    }
    return rects;
}

// A favourite record as the layout writes it into a favourite's file.
FavoriteInfoData savedLayoutRecord(Fixture& saved) {
    FavoriteInfoData data;
    data.version = FavoriteInfoData::kCurrentVersion;
    data.name = "Two up";
    // The name goes in before serializing because it affects how much is written: under the custom
    // favourite's name just the current page would be stored.
    data.fileName = "Favorite_2.xml";
    data.layoutCategoryType = {kCategoryArrange, "Arrange"};
    data.printSetting.currentPaperSize.id = "A4";
    // An ASSERT macro returns without a value and would not compile in a function that returns a
    // record, hence EXPECT.
    EXPECT_EQ(saved.layout->serializeFavorite(data, nullptr), MQTResult::Success);
    return data;
}

TEST(LayoutFavoriteRoundTrip, ALayoutComesBackThroughAFavouriteFile) {
    Fixture saved;
    useTwoPagesOfTwo(saved);
    auto pages = saved.info()->getLayoutPages();
    // Moving a slot on the second page makes the two pages differ, so a load that merely repeated
    // the first page would be noticed.
    pages[1]->getImageSlot(0)->placeRect_100mm(Rect::create(2500, 3000, 6000, 4500), true);
    pages[0]->getImageSlot(1)->setIsInscribed(false);
    auto setting = saved.layout->getSetting();
    setting->setIsApplyingAllImages(true);
    setting->setCurrentImagePositionType(setting->getImagePositionType(1));
    // Angle brackets are markup in XML, so the title comes back intact only if writing escapes
    // them and reading undoes it.
    saved.text->headerText = "Summer <2024>";
    saved.text->printHeader = true;
    saved.layout->changeLayoutOrientation(LayoutOrientationPortrait);

    const FavoriteInfoData data = savedLayoutRecord(saved);

    const std::string path = qmk::testing::makeTestFolder() + "/Favorite_2.xml";
    ASSERT_EQ(FavoriteFile::saveToFavoriteInfoFile(path, data), MQTResult::Success);
    FavoriteInfoData read;
    ASSERT_EQ(FavoriteFile::loadFromFavoriteInfoFile(path, read), MQTResult::Success);
    EXPECT_EQ(read.printSetting.currentPaperSize.id, "A4");

    Fixture restored;
    // No page count is set on this fixture, so the two pages found below have to come from the
    // record.
    restored.category->category = kCategoryArrange;
    ASSERT_TRUE(restored.layout->canDeserializeFavorite(read));
    // The record is applied between the pre and post calls, which mark the phase in which
    // relayouts caused by print settings are held back.
    restored.layout->preDeserializeFavorite();
    EXPECT_EQ(restored.layout->deserializeFavorite(read, nullptr), MQTResult::Success);
    restored.layout->postDeserializeFavorite();

    EXPECT_TRUE(restored.layout->getCurrentLayoutTypeInfo()->getIsEqualPreset(PresetLayoutTwo));
    ASSERT_EQ(restored.info()->getLayoutPages().size(), 2u);
    EXPECT_EQ(allSlotRects(*restored.info()), allSlotRects(*saved.info()));
    EXPECT_FALSE(restored.info()->getLayoutPages()[0]->getImageSlot(1)->getIsInscribed());
    EXPECT_EQ(restored.info()->getPaperOrient(), LayoutOrientationPortrait);
    const auto restoredSetting = restored.layout->getSetting();
    EXPECT_TRUE(restoredSetting->getIsApplyingAllImages());
    EXPECT_EQ(restoredSetting->getCurrentImagePositionType()->getId(), 1);
    EXPECT_EQ(restored.text->headerText, "Summer <2024>");
    EXPECT_TRUE(restored.text->printHeader);
}

TEST(LayoutFavoriteRoundTrip, DamagedFilesAreRefusedAndTheDiskStaysAsItWas) {
    Fixture saved;
    useTwoPagesOfTwo(saved);
    const std::string folder = qmk::testing::makeTestFolder();
    const std::string path = folder + "/Favorite_2.xml";
    ASSERT_EQ(FavoriteFile::saveToFavoriteInfoFile(path, savedLayoutRecord(saved)),
              MQTResult::Success);
    const std::string whole = qmk::testing::readFile(path);
    // The external entity points at the good favourite file: a parser that expanded it would pull
    // that file's content into this document.
    const std::string withDtd = "<?xml version=\"1.0\"?>\n"
                                "<!DOCTYPE FavoriteInfo [<!ENTITY body SYSTEM \"" +
                                path + "\">]>\n<FavoriteInfo>&body;</FavoriteInfo>\n";
    const std::string damaged[] = {whole.substr(0, whole.size() / 2), "", withDtd};
    for (const auto& text : damaged) {
        const std::string broken = folder + "/Favorite_broken.xml";
        qmk::testing::writeFile(broken, text);
        FavoriteInfoData read;
        // A refused load must leave the caller's record alone; this marker would be lost if the
        // reader filled the record before it met the damage.
        read.name = "untouched";
        EXPECT_EQ(FavoriteFile::loadFromFavoriteInfoFile(broken, read), MQTResult::FileUnreadable);
        EXPECT_EQ(read.name, "untouched");
        EXPECT_EQ(qmk::testing::readFile(broken), text);
        EXPECT_EQ(qmk::testing::readFile(path), whole);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives its entries in no specified order, so the names are sorted
        // first. Comparing the exact list also catches a leftover temporary or backup file.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Favorite_2.xml", "Favorite_broken.xml"}));
    }
}

} // namespace
} // namespace qmk::model
