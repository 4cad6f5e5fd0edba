// The trim window and the gallery-wrap image-edit window as the preview's
// floating menu opens them; installed at start-up with
// IFloatingMenuEditWindowFactory::install.
#pragma once

#include "qmk/presentation/preview/IFloatingMenuEditWindowFactory.h"

namespace qmk::view_model {

class FloatingMenuEditWindowFactory : public IFloatingMenuEditWindowFactory {
public:
    std::shared_ptr<WindowPresentationModel>
    createTrimSettingWindow(VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem,
                            const model::ILayoutAccessor* layout,
                            const model::IImageRootAccessor* imageRoot,
                            std::shared_ptr<model::ImageDataCreator> creator,
                            common::AffineTransformRotateType rotate) const override;
    std::shared_ptr<model::Rect> trimDataOf(const WindowPresentationModel& window) const override;

    // The frame set and its setting are the gallery wrap's own.
    std::shared_ptr<WindowPresentationModel>
    createGwImageEditWindow(VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem,
                            const model::IGalleryWrapAccessor& galleryWrap,
                            const model::IImageRootAccessor& imageRoot,
                            std::shared_ptr<model::ImageDataCreator> creator,
                            const IRotate90AnglePreviewCalculator& calculator,
                            common::AffineTransformRotateType rotate) const override;
    std::optional<GWImageEditResult>
    gwImageEditResultOf(const WindowPresentationModel& window) const override;
};

} // namespace qmk::view_model
