// The side-effect choices: the list, the mirror by default and favourites.
#include "qmk/gallerywrap/GWFrameSideEffect.h"
#include "qmk/common/RgbaColor.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(GWFrameSideEffect, ListsTheSixEffectsWithTheMirrorByDefaultAndRestoresFavourites) {
    const auto model = GWFrameSideEffect::create();
    // Before the start-up call the list is empty, so there is nothing to choose and the current
    // effect stays null.
    model->setDefault();
    EXPECT_EQ(model->getCurrentFrameSideEffect(), nullptr);
    model->initializeAtStartup();
    const auto effects = model->getFrameSideEffects();
    ASSERT_EQ(effects.size(), 6u);
    for (size_t i = 0; i < effects.size(); ++i) {
        // The position in the list equals the numeric type; the indexed checks below rely on that.
        EXPECT_EQ(static_cast<size_t>(effects[i]->getType()), i);
        EXPECT_FALSE(effects[i]->getName().empty());
    }
    EXPECT_EQ(effects[4]->getColor()->getRed(), 255);
    EXPECT_EQ(effects[5]->getColor()->getRed(), 0);
    model->setDefault();
    EXPECT_EQ(model->getCurrentFrameSideEffect()->getType(), GWFrameSideEffectType::MirrorImage);

    favorite::FavoriteInfoData data;
    model->setCurrentFrameSideEffect(effects[5]);
    model->serializeFavorite(data);
    model->setDefault();
    EXPECT_TRUE(model->deserializeFavorite(data));
    // Restoring finds the entry in the model's own list by its type, so the very same object is
    // current again.
    EXPECT_EQ(model->getCurrentFrameSideEffect(), effects[5]);
    // The list ends at type 5. An unknown type makes the restore return false, and the current
    // effect moves from entry 5 to entry 2 instead of staying where it was.
    data.galleryWrap.frameSetting.currentFrameSideEffect.type = 9;
    EXPECT_FALSE(model->deserializeFavorite(data));
    EXPECT_EQ(model->getCurrentFrameSideEffect(), effects[2]);
}

} // namespace
} // namespace qmk::model
