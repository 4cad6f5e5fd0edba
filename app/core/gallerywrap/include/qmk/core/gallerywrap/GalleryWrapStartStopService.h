// Enters and leaves the gallery-wrap mode. No model operation of its own:
// the mediator's gallery-wrap start and stop and the layout category change
// run it inside theirs.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {
class IColorManagementCorrectionAccessor;
class IGWFrameSettingAccessor;
class IGWImageRootAccessor;
class IGWImageRootModifier;
class IGalleryWrapModifier;
class ILayoutAccessor;
class ImageID;
} // namespace qmk::model

namespace qmk::service {

class GWImageRootImageUpdateService;
class RenderUpdateService;
class TextSlotLayoutUpdateService;

class GalleryWrapStartStopService {
public:
    // Owns the text slot service; shares the colour management's accessor.
    GalleryWrapStartStopService(
        model::IModelRelationManager& relationManager, model::IGalleryWrapModifier& galleryWrap,
        std::shared_ptr<const model::IColorManagementCorrectionAccessor> colorManagement,
        model::IGWImageRootAccessor& imageRoot, model::IGWImageRootModifier& imageRootModifier,
        model::ILayoutAccessor& layout, model::IGWFrameSettingAccessor& frameSetting,
        std::unique_ptr<TextSlotLayoutUpdateService> textSlots);
    ~GalleryWrapStartStopService();

    // Starts the mode with a fresh filter, use counts and split count, shows
    // the image when its id is valid (at its first split) and switches
    // header and footer printing off. Always 0.
    MQTResult start(model::ImageID& imageId, GWImageRootImageUpdateService& images,
                    RenderUpdateService& render);
    // Stops the mode, drops every gallery-wrap record and target and rebuilds
    // the thumbnails. Always 0.
    MQTResult stop(GWImageRootImageUpdateService& images);
    // Counts every image up once.
    static void countUpAllImage(const model::IGWImageRootAccessor& accessor,
                                model::IGWImageRootModifier& modifier);

private:
    model::IModelRelationManager& relationManager_;
    model::IGalleryWrapModifier& galleryWrap_;
    std::shared_ptr<const model::IColorManagementCorrectionAccessor> colorManagement_;
    model::IGWImageRootAccessor& imageRoot_;
    model::IGWImageRootModifier& imageRootModifier_;
    model::ILayoutAccessor& layout_;
    model::IGWFrameSettingAccessor& frameSetting_;
    std::unique_ptr<TextSlotLayoutUpdateService> textSlots_;
};

} // namespace qmk::service
