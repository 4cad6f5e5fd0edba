// The image splits: the shipped list taken once, the default and favourites.
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// Loads the shipped split list into static storage, lets the first initialized model take it, and
// then saves and restores the current split through a favourite record. A record that cannot be
// matched puts the first split back.
TEST(GWImageSplit, TakesTheShippedSplitsOnceAndRestoresFavouritesByKind) {
    ASSERT_EQ(GWImageSplit::loadFromPresetImageSplitListFile(), MQTResult::Success);
    const auto model = GWImageSplit::create();
    model->initializeAtStartup();
    const auto splits = model->getImageSplits();
    ASSERT_EQ(splits.size(), 9u);
    EXPECT_TRUE(GWImageSplit::create()->getImageSplits().empty());
    auto later = GWImageSplit::create();
    later->initializeAtStartup();
    // The first model has emptied the shared list, so a further model needs another load before it
    // initializes.
    EXPECT_TRUE(later->getImageSplits().empty());

    favorite::FavoriteInfoData data;
    EXPECT_EQ(model->serializeFavorite(data), MQTResult::Success);
    // With no split selected, saving succeeds but writes no name.
    EXPECT_TRUE(data.galleryWrap.frameSetting.currentImageSplit.name.empty());

    model->setDefault();
    EXPECT_EQ(model->getCurrentImageSplit(), splits.front());
    model->setCurrentImageSplit(splits[3]);
    model->serializeFavorite(data);
    model->setDefault();
    EXPECT_TRUE(model->deserializeFavorite(data));
    EXPECT_EQ(model->getCurrentImageSplit(), splits[3]);

    // No split has this type, so the restore is refused.
    data.galleryWrap.frameSetting.currentImageSplit.type = 42;
    EXPECT_FALSE(model->deserializeFavorite(data));
    EXPECT_EQ(model->getCurrentImageSplit(), splits.front());
    // An empty name is refused too, whatever the type.
    data.galleryWrap.frameSetting.currentImageSplit = {3, ""};
    EXPECT_FALSE(model->deserializeFavorite(data));
    EXPECT_FALSE(GWImageSplit::create()->deserializeFavorite(data));
}

} // namespace
} // namespace qmk::model
