// The trim window: a modal child window in which the user chooses the part of
// the current image slot's image the slot shows. It shows the whole image
// fitted into its drawing area, the trim rectangle (image pixels, kept by a
// trim model it makes for the slot) with eight knobs, an optional
// rule-of-thirds guide with four handles, and for a slot the layout fixes the
// part of the trim that reaches the paper. Toggles: guide, fixed aspect
// ratio; commands: Clear, OK, Cancel; mouse presses, drags and hovers.
//
// The guide and fixed-aspect choices last confirmed with OK are kept for the
// process and start every later window (both on at first). The opener reads
// getTrimData once the window has closed. Main thread only.
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/ImageSize.h"
#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/imageedit/GuidePosition.h"
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModelBase.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

#include <memory>

namespace qmk::model {
class ILayoutAccessor;
class IImageRootAccessor;
class ImageDataCreator;
} // namespace qmk::model

namespace qmk::view_model {

class TrimSettingWindowPresentationModel : public TrimSettingWindowPresentationModelBase {
public:
    TrimSettingWindowPresentationModel(VisualPresentationModel* parent,
                                       model::ImageCacheSystemID cacheSystem);
    ~TrimSettingWindowPresentationModel() override;

    // The window for the layout's current image slot; null without one, for
    // a slot without an image, in multiple slot selection, or when the image
    // root does not know the image's size. rotate is the preview's turn.
    static std::shared_ptr<TrimSettingWindowPresentationModel>
    create(VisualPresentationModel* parent, model::ImageCacheSystemID cacheSystem,
           const model::ILayoutAccessor* layout, const model::IImageRootAccessor* imageRoot,
           std::shared_ptr<model::ImageDataCreator> creator,
           common::AffineTransformRotateType rotate);

    // After OK over an image that can be trimmed: the trim rectangle in
    // image pixels, each value rounded half away from zero (0 × 0 after
    // Clear). Null otherwise, or without a rectangle.
    std::shared_ptr<model::Rect> getTrimData() const;

    model::GuidePosition getCurrentGuideType() const { return currentGuideType_; }
    bool isRectDrawing() const { return isRectDrawing_; }
    // The hover handlers matching the drawn rectangle.
    const MouseEventHandlerList& mouseCursorEventHandlers() const {
        return mouseCursorEventHandlers_;
    }
    bool isPressInProgress() const { return static_cast<bool>(mouseEventHandler_); }

protected:
    bool onWindowClose() override;
    void setFromObserverIsFixedAspectRatio(bool value, model::Observer* originator,
                                           bool notifyView) override;
    // The base's handling, then the declaration's receive lines.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;
    void onCurrentTrimRect_pxChanged() override;
    void onIsGuideChanged() override;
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
    void updateDrawArea();
    void updateAffinTransform();
    void updateImageData();
    void createMouseCursorEventHandler();
    // The printable part of the slot inside trim (pixels), in view points;
    // empty unless the layout fixes the slot.
    model::RectDouble getPreviewRect(const model::RectDouble& trim) const;
    void drawTrimRect();
    void updateCurrentGuideType(model::GuidePosition position);
    void updateIsRectDrawing(bool drawing);
    void resetCursor();

    std::shared_ptr<MouseEventHandler> mouseEventHandler_;
    bool isTrimDataAvailable_ = false;
    bool isSlotOperationDisabled_ = false;
    model::Point imageResolution_;
    model::ImageSize imageSize_;
    model::GuidePosition currentGuideType_ = model::GuidePosition::None;
    bool isRectDrawing_ = false;
    common::AffineTransformRotateType rotateType_ = common::AffineTransformRotateType::Rotate0;
    MouseEventHandlerList mouseCursorEventHandlers_;
    model::ImageCacheSystemID imageCacheSystemID_;
};

} // namespace qmk::view_model
