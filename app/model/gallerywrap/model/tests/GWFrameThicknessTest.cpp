// The frame thicknesses and the folding amount: their defaults, limits and
// favourites.
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/gallerywrap/GWFoldingAmount.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <gtest/gtest.h>

#include <memory>

namespace qmk::model {
namespace {

// Exercises the thickness list and the folding amount purely in memory, each test with its own
// model. A model is created, initialized and then set to its default, in that order, before its
// values are compared. For favourites the tests edit a record inside FavoriteInfoData and let the
// model read it, or let the model write it and inspect the fields. A record that is refused puts
// the model back on its defaults rather than leaving the earlier values.
std::shared_ptr<GWFrameThickness> startedThickness() {
    auto model = GWFrameThickness::create();
    model->initializeAtStartup();
    model->setDefault();
    return model;
}

// Turns a missing length into -1, which is below the minimum of 0 checked in these tests, so a
// null pointer fails the comparison instead of crashing.
int32_t valueOf(const std::shared_ptr<Length100mm>& length) {
    return length ? length->getValue() : -1;
}

TEST(GWFrameThickness, StartsWithThinThickAndAnEmptyCustomEntry) {
    const auto model = startedThickness();
    const auto entries = model->getFrameThicknesses();
    ASSERT_EQ(entries.size(), 3u);
    // In hundredths of a millimetre, 1905 is 19.05 mm or 0.75 inch, and 3810 below is twice that.
    EXPECT_EQ(valueOf(entries[0]->getThickness_100mm()), 1905);
    EXPECT_EQ(valueOf(entries[1]->getThickness_100mm()), 3810);
    EXPECT_EQ(valueOf(entries[2]->getThickness_100mm()), 0);
    EXPECT_FALSE(entries[0]->getIsCustom());
    EXPECT_FALSE(entries[1]->getIsCustom());
    EXPECT_TRUE(entries[2]->getIsCustom());
    EXPECT_EQ(model->getCurrentFrameThickness(), entries[0]);
    EXPECT_EQ(valueOf(model->getMinFrameThickness_100mm()), 0);
    // The maximum is only bounded, not pinned: anything from 7501 to 7620, which is 3 inches,
    // passes.
    EXPECT_LE(valueOf(model->getMaxFrameThickness_100mm()), 7620);
    EXPECT_GT(valueOf(model->getMaxFrameThickness_100mm()), 7500);
}

TEST(GWFrameThickness, FavouritesRestoreTheCustomValueOrTheDefaults) {
    const auto model = startedThickness();
    const auto entries = model->getFrameThicknesses();
    favorite::FavoriteInfoData data;
    // Refers into data, so every assignment to record is what the next deserializeFavorite sees.
    auto& record = data.galleryWrap.frameSetting.currentFrameThickness;
    record = {2, "Custom", 5000, true};
    EXPECT_TRUE(model->deserializeFavorite(data));
    EXPECT_EQ(model->getCurrentFrameThickness(), entries[2]);
    // The stored value is written into the existing custom entry, so the list taken before the
    // restore shows it too.
    EXPECT_EQ(valueOf(entries[2]->getThickness_100mm()), 5000);

    // For an entry that is not custom the stored thickness is ignored: 9999 is read, yet the entry
    // keeps 3810 and the restore counts as a success.
    record = {1, "Thick", 9999, false};
    EXPECT_TRUE(model->deserializeFavorite(data));
    EXPECT_EQ(model->getCurrentFrameThickness(), entries[1]);
    EXPECT_EQ(valueOf(entries[1]->getThickness_100mm()), 3810);

    // Two ways to be refused: a known id with an empty name, and an id that no entry has.
    for (const auto& bad : {favorite::GWFrameThicknessInfoData{2, "", 5000, true},
                            favorite::GWFrameThicknessInfoData{7, "Other", 5000, false}}) {
        // Puts 5000 into the custom entry first. Otherwise the fallback's reset of that entry to 0
        // could not be told from its starting value.
        record = {2, "Custom", 5000, true};
        model->deserializeFavorite(data);
        record = bad;
        EXPECT_FALSE(model->deserializeFavorite(data));
        EXPECT_EQ(model->getCurrentFrameThickness(), entries[0]);
        EXPECT_EQ(valueOf(entries[2]->getThickness_100mm()), 0);
    }

    // The record takes its name from the entry, so the entry needs one before it is saved.
    entries[2]->setDisplayName("Custom");
    model->setCurrentFrameThickness(entries[2]);
    model->serializeFavorite(data);
    EXPECT_EQ(record.id, 2);
    EXPECT_EQ(record.name, "Custom");
    EXPECT_TRUE(record.isCustom);

    // Without initialization there is no current thickness. Serializing then succeeds but leaves
    // the record as it was, so old content in it survives.
    const auto empty = GWFrameThickness::create();
    record = {1, "Kept", 123, false};
    EXPECT_EQ(empty->serializeFavorite(data), MQTResult::Success);
    EXPECT_EQ(record.name, "Kept");
    EXPECT_EQ(record.thickness, 123);
}

TEST(GWFoldingAmount, DefaultsLimitsAndFavourites) {
    const auto model = GWFoldingAmount::create();
    model->initializeAtStartup();
    model->setDefault();
    EXPECT_EQ(valueOf(model->getLength_100mm()), 494);
    EXPECT_TRUE(model->getIsUsing());
    EXPECT_EQ(valueOf(model->getMinLength_100mm()), 0);
    // Bounded in the same way: 2401 to 2540 passes, the upper end being 25.4 mm.
    EXPECT_LE(valueOf(model->getMaxLength_100mm()), 2540);
    EXPECT_GT(valueOf(model->getMaxLength_100mm()), 2400);

    favorite::FavoriteInfoData data;
    data.galleryWrap.frameSetting.foldingAmount = {false, 1200};
    EXPECT_TRUE(model->deserializeFavorite(data));
    EXPECT_EQ(valueOf(model->getLength_100mm()), 1200);
    EXPECT_FALSE(model->getIsUsing());
    // A length below the minimum refuses the whole record. The length returns to 494 and the flag
    // to true, as the serialized values below show.
    data.galleryWrap.frameSetting.foldingAmount = {true, -1};
    EXPECT_FALSE(model->deserializeFavorite(data));
    EXPECT_EQ(valueOf(model->getLength_100mm()), 494);
    model->serializeFavorite(data);
    EXPECT_EQ(data.galleryWrap.frameSetting.foldingAmount.length, 494);
    EXPECT_TRUE(data.galleryWrap.frameSetting.foldingAmount.isUsing);
}

} // namespace
} // namespace qmk::model
