#include "qmk/layout/LayoutCategoryType.h"

#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/printsettings/IPrinterAccessor.h"
#include "qmk/printsettings/PrinterInfo.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include "PropertyRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace qmk::model {
namespace {

struct FakePrinter : IPrinterAccessor {
    bool nesting = true;
    bool isNestingSupported() const override { return nesting; }
    uint32_t getNumOfRegisteredPrinters() const override { return 1; }
    std::shared_ptr<PrinterInfo> getCurrentPrinterInfo() const override { return nullptr; }
    bool isRollPaperSupported() const override { return false; }
    bool printerProfiles(std::vector<std::shared_ptr<ProfileData>>& profiles,
                         std::string& media) const override {
        profiles.clear();
        media.clear();
        return true;
    }
};

struct FakeObserver : ILayoutCategoryObserver {
    std::vector<std::pair<TypeID, TypeID>> calls;
    void onCurrentLayoutCategoryTypeChangedInApplyingFavorite(TypeID from, TypeID to) override {
        calls.emplace_back(from, to);
    }
};

struct CategoryTypeFixture {
    FakePrinter printer;
    FakeObserver observer;
    std::shared_ptr<LayoutCategoryType> model = LayoutCategoryType::create();
    CategoryTypeFixture() { model->initializeAtStartup(printer, observer); }
};

TEST(LayoutCategoryType, StartsWithFourCategoriesAndStandardCurrent) {
    CategoryTypeFixture f;
    const auto list = f.model->getLayoutCategoryTypes();
    ASSERT_EQ(list.size(), 4u);
    for (TypeID id = 0; id < 4; ++id) {
        EXPECT_EQ(list[id]->getTypeID(), id);
    }
    EXPECT_EQ(list[2]->getName(), "IDS_MAIN_MYSETTINGS_LAYOUT_PAGE_FREE");
    EXPECT_EQ(f.model->getCurrentLayoutCategoryTypeID(), kCategoryStandard);
}

TEST(LayoutCategoryType, WithoutNestingOffersThreeAndLeavesNesting) {
    CategoryTypeFixture f;
    f.model->setCurrentLayoutCategory(kCategoryNesting);
    ASSERT_EQ(f.model->getCurrentLayoutCategoryTypeID(), kCategoryNesting);
    f.model->updateLayoutCategoryTypes(false);
    EXPECT_EQ(f.model->getLayoutCategoryTypes().size(), 3u);
    EXPECT_EQ(f.model->getCurrentLayoutCategoryTypeID(), kCategoryStandard);
    // A category that is not offered is ignored.
    f.model->setCurrentLayoutCategory(kCategoryNesting);
    EXPECT_EQ(f.model->getCurrentLayoutCategoryTypeID(), kCategoryStandard);

    PropertyRecorder recorder;
    f.model->addObserver(&recorder);
    f.model->updateLayoutCategoryTypes(false);
    EXPECT_EQ(recorder.count(pid::LayoutCategoryType_LayoutCategoryTypes), 0);
    f.model->removeObserver(&recorder);
}

TEST(LayoutCategoryType, RemembersTheCategoryLastLeft) {
    CategoryTypeFixture f;
    f.model->setCurrentLayoutCategory(kCategoryGalleryWrap);
    EXPECT_FALSE(f.model->hasChangedFrom(kCategoryGalleryWrap));
    f.model->setCurrentLayoutCategory(kCategoryArrange);
    EXPECT_TRUE(f.model->hasChangedFrom(kCategoryGalleryWrap));
    f.model->setCurrentLayoutCategory(kCategoryGalleryWrap);
    EXPECT_FALSE(f.model->hasChangedFrom(kCategoryGalleryWrap));
}

TEST(LayoutCategoryType, WritesAndChecksFavouriteRecords) {
    CategoryTypeFixture f;
    favorite::FavoriteInfoData data;
    f.model->setCurrentLayoutCategory(kCategoryArrange);
    EXPECT_EQ(f.model->serializeFavorite(data, nullptr), MQTResult::Success);
    EXPECT_EQ(data.layoutCategoryType.typeID, 1);
    EXPECT_FALSE(data.layoutCategoryType.name.empty());
    EXPECT_TRUE(f.model->canDeserializeFavorite(data));

    favorite::FavoriteInfoData unnamed;
    unnamed.layoutCategoryType.typeID = 1;
    EXPECT_FALSE(f.model->canDeserializeFavorite(unnamed));
    EXPECT_EQ(f.model->deserializeFavorite(unnamed, nullptr), MQTResult::FavoriteNotApplied);
    favorite::FavoriteInfoData seven;
    seven.layoutCategoryType = {7, "x"};
    EXPECT_FALSE(f.model->canDeserializeFavorite(seven));
    seven.kind = favorite::FavoriteInfoData::TypeCollabRelation;
    EXPECT_TRUE(f.model->canDeserializeFavorite(seven));
    EXPECT_EQ(f.model->deserializeFavorite(seven, nullptr), MQTResult::Success);
    EXPECT_EQ(f.model->getCurrentLayoutCategoryTypeID(), kCategoryStandard);
}

TEST(LayoutCategoryType, ReportsEachChangeWhileAFavouriteIsApplied) {
    CategoryTypeFixture f;
    f.model->preDeserializeFavorite();
    favorite::FavoriteInfoData nesting;
    nesting.layoutCategoryType = {2, "n"};
    // Valid print settings on a roll make nesting available.
    auto& print = nesting.printSetting;
    print.currentMediaType = {{"photo", "Photo"}};
    print.currentPaperSize = {{"roll", "Roll"}, false, {}};
    print.currentInputBin = {{"roll", "Roll"}, true, 2};
    print.currentPrintQuality = {1, "Fine"};
    print.isSupportedRollPaper = true;
    print.rollPaperOption = {{0, "Roll 329", 32900}, {0, "Auto cut"}, 0};
    ASSERT_TRUE(print.isAvailableNesting());
    EXPECT_EQ(f.model->deserializeFavorite(nesting, nullptr), MQTResult::Success);
    f.model->setCurrentLayoutCategory(kCategoryArrange);
    f.printer.nesting = false;
    f.model->postDeserializeFavorite();
    EXPECT_EQ(f.observer.calls, (std::vector<std::pair<TypeID, TypeID>>{{0, 2}, {2, 1}}));
    EXPECT_EQ(f.model->getLayoutCategoryTypes().size(), 3u);
    // Outside a favourite nothing is reported.
    f.model->setCurrentLayoutCategory(kCategoryStandard);
    EXPECT_EQ(f.observer.calls.size(), 2u);
}

} // namespace
} // namespace qmk::model
