// The model of the gallery-wrap image-edit window: the user moves the image
// under the frame set and zooms it by resizing the covered rectangle (image
// pixels) from a corner or an edge. The rectangle keeps the frame set's
// aspect ratio, stays inside the image and never shrinks below a tenth of
// the covering size; from it follow the image scale (points per image pixel)
// and the frame-set centre the gallery wrap keeps per image. An image of 10
// pixels or less either way cannot be edited. Main thread.
//
// Driven by the window's mouse handlers as a selected-area editor; select
// and moveAndResize do nothing here.
#pragma once

#include "qmk/color/ISelectedAreaEditor.h"
#include "qmk/color/SelectedAreaTypes.h"
#include "qmk/common/ImageSize.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/SizeDouble.h"
#include "qmk/gallerywrap/GWImageEditBase.h"

#include <memory>

namespace qmk::model {

class GWImageInfo;
class IPreviewImageCreator;

class GWImageEdit : public GWImageEditBase, public ISelectedAreaEditor {
public:
    // An empty model that cannot edit.
    static std::shared_ptr<GWImageEdit> create();
    // baseSize is the frame set's size in points (turned for the image's
    // quarter turns); defaultScale the covering scale of the frame set on the
    // image. The image draw is set in any case; the rest only when the image
    // can be edited, without announcement.
    static std::shared_ptr<GWImageEdit>
    create(const GWImageInfo& image, std::shared_ptr<IPreviewImageCreator> creator,
           const ImageSize& imageSize, const SizeDouble& baseSize, const RectDouble& edittableRect,
           double defaultScale);

    double getImageScale() const { return imageScale_; }
    PointDouble getFrameSetCenter_px() const { return center_; }
    SizeDouble getBaseSize_px() const { return baseSize_; }
    bool getCanEdit() const { return canEdit_; }
    SizeDouble getMinimumSize() const { return minimumSize_; }

    // Stores a copy and announces it (the window's Clear).
    void updateEdittableRect_px(const RectDouble& rect);

    // ISelectedAreaEditor
    void select(const RectDouble& rect, CornerEdge anchor, bool allowSmall) override;
    void resize(const RectDouble& startRect, CornerEdge handle, const PointDouble& point) override;
    void move(const PointDouble& origin) override;
    void moveAndResize(const RectDouble& startRect, const PointDouble& startPoint,
                       const PointDouble& point, const PointDouble& referencePoint) override;

    // Derives the scale and the centre before storing.
    void setForSelfEdittableRect_px(std::shared_ptr<RectDouble> rect) override;

private:
    double imageScale_ = 0.0;
    PointDouble center_;
    double aspectRatio_ = 0.0;
    SizeDouble baseSize_;
    RectDouble imageRect_;
    SizeDouble minimumSize_;
    bool canEdit_ = false;
};

} // namespace qmk::model
