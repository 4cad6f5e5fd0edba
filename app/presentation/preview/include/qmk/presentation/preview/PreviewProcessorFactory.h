// Chooses and builds the preview's processor: the gallery wrap's whole
// preview for the gallery-wrap category, the default processor for every
// other (or for none); in the gallery wrap, the whole or the print preview
// by its preview type. Each processor gets a common processor of its own
// and its background; none is started here.
#pragma once

#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/preview/IPreviewProcessor.h"

#include <memory>

namespace qmk::view_model {

class IPreviewAccessor;
class IPreviewModifier;
class TypeInfoPresentationModel;
class VisualPresentationModel;

class PreviewProcessorFactory {
public:
    static std::shared_ptr<IPreviewProcessor>
    create(model::ImageCacheSystemID cacheSystem,
           const std::shared_ptr<TypeInfoPresentationModel>& category,
           const IPreviewAccessor& accessor, IPreviewModifier& modifier,
           VisualPresentationModel& owner);
    static std::shared_ptr<IPreviewProcessor>
    createGWProcessor(model::ImageCacheSystemID cacheSystem, model::GWPreviewType previewType,
                      const IPreviewAccessor& accessor, IPreviewModifier& modifier,
                      VisualPresentationModel& owner);
};

} // namespace qmk::view_model
