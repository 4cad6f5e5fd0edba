/*
 * Hands out the two edit windows as plain WindowPresentationModel pointers and later reads the
 * result from such a window by casting it back to its concrete class. The methods keep no state
 * between calls, so the caller must hold on to the window and pass that same object in again. A
 * window of the other kind yields an empty result, not an error.
 */
#include "qmk/presentation/imageedit/FloatingMenuEditWindowFactory.h"

#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModel.h"
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<WindowPresentationModel> FloatingMenuEditWindowFactory::createTrimSettingWindow(
    VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem,
    const model::ILayoutAccessor* layout, const model::IImageRootAccessor* imageRoot,
    std::shared_ptr<model::ImageDataCreator> creator,
    common::AffineTransformRotateType rotate) const {
    return TrimSettingWindowPresentationModel::create(parent, cacheSystem, layout, imageRoot,
                                                      std::move(creator), rotate);
}

std::shared_ptr<model::Rect>
FloatingMenuEditWindowFactory::trimDataOf(const WindowPresentationModel& window) const {
    // The cast goes through a pointer because a failed reference cast would throw. Null therefore
    // covers a foreign window as well as a trim window that has no result, while a confirmed Clear
    // arrives as a non-null 0 × 0 rectangle.
    const auto* trim = dynamic_cast<const TrimSettingWindowPresentationModel*>(&window);
    return trim ? trim->getTrimData() : nullptr;
}

std::shared_ptr<WindowPresentationModel> FloatingMenuEditWindowFactory::createGwImageEditWindow(
    VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem,
    const model::IGalleryWrapAccessor& galleryWrap, const model::IImageRootAccessor& imageRoot,
    std::shared_ptr<model::ImageDataCreator> creator,
    const IRotate90AnglePreviewCalculator& calculator,
    common::AffineTransformRotateType rotate) const {
    const model::IGWFrameSetAccessor* frameSet = galleryWrap.getFrameSetAccessor();
    // The window's create takes the frame set by reference, so this test must come before the
    // dereference below.
    if (!frameSet) {
        return nullptr;
    }
    return GWImageEditWindowPresentationModel::create(
        parent, cacheSystem, galleryWrap, *frameSet, galleryWrap.getFrameSettingAccessor(),
        imageRoot, std::move(creator), calculator, rotate);
}

std::optional<IFloatingMenuEditWindowFactory::GWImageEditResult>
FloatingMenuEditWindowFactory::gwImageEditResultOf(const WindowPresentationModel& window) const {
    const auto* edit = dynamic_cast<const GWImageEditWindowPresentationModel*>(&window);
    // The order matters: isSuccess is asked only once the cast has held, and the scale and centre
    // are read only from a window that reports success.
    if (!edit || !edit->isSuccess()) {
        return std::nullopt;
    }
    return GWImageEditResult{edit->getResultImageScale(), edit->getResultFrameSetCenter_px()};
}

} // namespace qmk::view_model
