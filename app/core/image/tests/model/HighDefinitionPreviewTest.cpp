// Committing the preferences window's copy over a real main model with a
// JPEG imported: the preview cache is emptied only when the high-definition
// choice changed.
#include "PreviewServicesFixture.h"

#include "qmk/image/ImageCache.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/OtherSettings.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

class HighDefinitionPreview : public PreviewServicesTest {
protected:
    // One preview level of the image filled in the main system's cache.
    void fillPreviewLevel(const ImageID& id) {
        imageManager_->cacheManager()
            .getCacheStrage(ImageCacheSystemID::Main, id, RenderingMode::MainPreview)
            ->getCacheList(CacheSizeTable::Size800);
    }
    // Whether the main system's cache of the image has a preview level.
    bool holdsPreviewLevel(const ImageID& id) const {
        for (const auto& cache :
             imageManager_->cacheManager().previewCacheManager(ImageCacheSystemID::Main).caches()) {
            if (!(cache->getImageID() == id)) {
                continue;
            }
            for (const CacheSizeTable level : cache->levels()) {
                if (level != CacheSizeTable::Size160) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(HighDefinitionPreview, SwitchingTheChoiceEmptiesThePreviewCacheAndKeepingItDoesNot) {
    start();
    const ImageID id = importJpegs(1).front();
    const bool highDefinition = model_->getOtherSettingData()->isShowUsingHightDefinition();
    for (const bool switched : {false, true}) {
        SCOPED_TRACE(switched);
        fillPreviewLevel(id);
        ASSERT_TRUE(holdsPreviewLevel(id));
        const auto edited = model_->getOtherSettingData()->cloneOtherSettingData();
        edited->getOtherSettings()->setIsShowUsingHightDefinition(switched ? !highDefinition
                                                                           : highDefinition);
        mediator().updateOtherSetting(*edited, {}, *model_);
        EXPECT_EQ(model_->getOtherSettingData()->isShowUsingHightDefinition(),
                  switched ? !highDefinition : highDefinition);
        EXPECT_EQ(holdsPreviewLevel(id), !switched);
    }
}

} // namespace
} // namespace qmk::model::testing
