// The trim window and the gallery-wrap image-edit window that the floating
// menu opens. Their library sits above this one (it drives the preview's
// mouse handlers and cursors), so it installs its factory here once at
// start-up; without one the menu opens neither window. The menu holds the
// windows as plain window presentation models and asks the factory for
// their answers once they have closed. Main thread only.
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/Point.h"
#include "qmk/image/ImageCacheSystemID.h"

#include <memory>
#include <optional>

namespace qmk::model {
class IGalleryWrapAccessor;
class IImageRootAccessor;
class ILayoutAccessor;
class ImageDataCreator;
class Rect;
} // namespace qmk::model

namespace qmk::view_model {

class IRotate90AnglePreviewCalculator;
class VisualPresentationModel;
class WindowPresentationModel;

class IFloatingMenuEditWindowFactory {
public:
    // Where a confirmed gallery-wrap image edit puts the frame set.
    struct GWImageEditResult {
        double imageScale = 0.0;
        model::Point frameSetCenter_px;
    };

    virtual ~IFloatingMenuEditWindowFactory() = default;

    // The trim window for the current image slot, or null when none can be
    // opened there.
    virtual std::shared_ptr<WindowPresentationModel>
    createTrimSettingWindow(VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem,
                            const model::ILayoutAccessor* layout,
                            const model::IImageRootAccessor* imageRoot,
                            std::shared_ptr<model::ImageDataCreator> creator,
                            common::AffineTransformRotateType rotate) const = 0;
    // The trim rectangle (image pixels) the closed window hands back, or null.
    virtual std::shared_ptr<model::Rect>
    trimDataOf(const WindowPresentationModel& window) const = 0;

    // The image-edit window for the frame set's image, or null.
    virtual std::shared_ptr<WindowPresentationModel>
    createGwImageEditWindow(VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem,
                            const model::IGalleryWrapAccessor& galleryWrap,
                            const model::IImageRootAccessor& imageRoot,
                            std::shared_ptr<model::ImageDataCreator> creator,
                            const IRotate90AnglePreviewCalculator& calculator,
                            common::AffineTransformRotateType rotate) const = 0;
    // The confirmed placement, or nothing when the window was not confirmed.
    virtual std::optional<GWImageEditResult>
    gwImageEditResultOf(const WindowPresentationModel& window) const = 0;

    // Installs the factory the floating menus use from then on (null removes it).
    static void install(std::shared_ptr<const IFloatingMenuEditWindowFactory> factory);
    static std::shared_ptr<const IFloatingMenuEditWindowFactory> installed();
};

} // namespace qmk::view_model
