// The gallery-wrap image-edit window: the whole image with the frame set and
// its frames drawn over it; the user moves the frame set over the image or
// resizes it from a corner or an edge (its proportions kept by the model),
// Clear puts it back to its default place and size, OK hands the image scale
// and the frame-set centre to the opener and Cancel discards them.
//
// Three coordinate systems meet here: frame-set points (the frame rectangles
// and the base size, after the image's quarter turns), image pixels (the
// editable rectangle, the centre) and view points (mouse, knobs, drawing
// items). The frame-set transform maps frame-set points to image pixels
// (p / scale + top-left of the editable rectangle); AffineTransform maps image
// pixels to view points. Main thread only; one edit per window.
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/ImageSize.h"
#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/Size.h"
#include "qmk/common/SizeDouble.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModelBase.h"
#include "qmk/presentation/preview/MouseEventHandler.h"
#include "qmk/printjob/IPreviewImageCreator.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {
class IGalleryWrapAccessor;
class IGWFrameSetAccessor;
class IGWFrameSettingAccessor;
class IImageRootAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class IRotate90AnglePreviewCalculator;

class GWImageEditWindowPresentationModel : public GWImageEditWindowPresentationModelBase {
public:
    explicit GWImageEditWindowPresentationModel(VisualPresentationModel* parent)
        : GWImageEditWindowPresentationModelBase(parent) {}
    ~GWImageEditWindowPresentationModel() override;

    // A bare window through the generated set-up.
    static std::shared_ptr<GWImageEditWindowPresentationModel>
    create(VisualPresentationModel* parent);
    // The window for the frame set's current image; empty, making nothing,
    // without image information, when the image root knows neither the
    // image's pixel size nor its resolution, or without a stored position.
    // The accessors are not owned and outlive the window; frameSetting may
    // be null (the frames' circumscribed size is used then).
    static std::shared_ptr<GWImageEditWindowPresentationModel>
    create(VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem,
           const model::IGalleryWrapAccessor& galleryWrap,
           const model::IGWFrameSetAccessor& frameSet,
           const model::IGWFrameSettingAccessor* frameSetting,
           const model::IImageRootAccessor& imageRoot,
           std::shared_ptr<model::IPreviewImageCreator> creator,
           const IRotate90AnglePreviewCalculator& calculator,
           common::AffineTransformRotateType rotate);

    // Set by OK over an editable image; never cleared.
    bool isSuccess() const { return isSuccess_; }
    // Frame-set points per image pixel; 0.0 without success.
    double getResultImageScale() const;
    // Rounded half away from zero; (0, 0) without success.
    model::Point getResultFrameSetCenter_px() const;

    // The frames in frame-set points, as computed at creation.
    const std::vector<model::RectDouble>& frameRects() const { return frameRects_; }
    std::shared_ptr<AffineTransformPresentationModel> frameSetTransform() const {
        return frameSetTransform_;
    }
    const MouseEventHandlerList& mouseCursorEventHandlers() const {
        return mouseCursorEventHandlers_;
    }
    bool isPressInProgress() const { return static_cast<bool>(mouseEventHandler_); }

    // The frame set's outer size in 1/100 mm, unturned: with the sides when
    // the image wraps them (side effect 0 or 1), else the frames' fronts.
    model::Size getFrameOuterSize_100mm() const;
    bool isUseFrameSetOuterRect() const;
    // Quarter turns 0 to 3 of the image; 0 without information.
    model::ImageRotate getImageRotate() const;
    // The outer size turned with the image, in points.
    model::SizeDouble getBaseSize_px() const;

protected:
    bool onWindowClose() override;
    // The base's handling, then the declaration's receive lines.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;
    void onEdittableRect_pxChanged() override;
    void onMouseDown(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseDrag(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseUp(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseDragEnd(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseLeave(const std::shared_ptr<model::MouseEventData>& event) override;
    void onOk() override;
    void onCancel() override;
    void onClear() override;
    void onSystemDidChangeMonitorProfile() override;

private:
    void updateFrameRects_px();
    void updateFrameSetPositionDataAplier(double scale, const model::PointDouble& center,
                                          const model::SizeDouble& base);
    // Also writes the editable rectangle; nothing at all without out.
    void updateFrameSetPositionDataAplier(double scale, const model::PointDouble& center,
                                          const model::SizeDouble& base, model::RectDouble* out);
    void updateDrawArea();
    void updateAffinTransform();
    void updateImageData();
    void drawFrameSetRect();
    void createMouseCursorEventHandler();
    void resetCursor();

    model::ImageCacheSystemID imageCacheSystemID_ = model::ImageCacheSystemID::Main;
    std::shared_ptr<MouseEventHandler> mouseEventHandler_;
    bool isSuccess_ = false;
    common::AffineTransformRotateType rotateType_ = common::AffineTransformRotateType::Rotate0;
    MouseEventHandlerList mouseCursorEventHandlers_;
    model::Point imageResolution_;
    model::ImageSize imageSize_;
    const model::IGalleryWrapAccessor* galleryWrap_ = nullptr;
    const model::IGWFrameSetAccessor* frameSet_ = nullptr;
    const model::IGWFrameSettingAccessor* frameSetting_ = nullptr;
    std::shared_ptr<AffineTransformPresentationModel> frameSetTransform_;
    std::vector<model::RectDouble> frameRects_;
};

} // namespace qmk::view_model
