// The trim window's model: the image of the current image slot, the
// trimming rectangle in image pixels (none, the empty rectangle after Clear,
// or a rectangle) and whether its aspect ratio is kept. Selecting, resizing
// and moving go through the selected-area calculator, inside the image and
// above a minimum size of a tenth of each side. Every change of the
// rectangle stores a new object, so each step of a drag is announced.
// An image of 10 pixels or less along a side cannot be trimmed: nothing
// changes it then.
//
// Main thread only.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/color/ISelectedAreaEditor.h"
#include "qmk/color/SelectedAreaTypes.h"
#include "qmk/common/ImageSize.h"
#include "qmk/common/Property.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/SizeDouble.h"
#include "qmk/printjob/ImageDraw.h"

#include <memory>

namespace qmk::model {

class ImageDataCreator;
class ImageSlotInfo;

class TrimSettingBase : public Observable {
    QMK_MODEL_BASE(TrimSettingBase)
    // The whole image shown in the window.
    QMK_PROPERTY(std::shared_ptr<ImageDraw>, ImageDraw_px, TrimSetting_ImageDraw_px)
    // Image pixels; null for no trimming.
    QMK_PROPERTY(std::shared_ptr<RectDouble>, CurrentTrimRect_px, TrimSetting_CurrentTrimRect_px)
    QMK_PROPERTY(bool, IsFixedAspectRatio, TrimSetting_IsFixedAspectRatio, false)
};

class TrimSetting : public TrimSettingBase, public ISelectedAreaEditor {
public:
    // An empty model: no image, nothing can be trimmed.
    static std::shared_ptr<TrimSetting> create();
    // The model of the slot's image of imageSize pixels. existingTrim is the
    // slot's trim in image pixels (all zero for none); paper is the layout's
    // paper in 1/100 mm. With trimRequired (the layout allows no slot
    // operations) a missing trim starts as the largest rectangle of the
    // slot's aspect ratio centred in the image. slot and creator may be null.
    static std::shared_ptr<TrimSetting> create(const std::shared_ptr<ImageSlotInfo>& slot,
                                               const std::shared_ptr<ImageDataCreator>& creator,
                                               const ImageSize& imageSize, const Rect& existingTrim,
                                               const Rect& paper, bool trimRequired);

    // Both sides of the image are over 10 pixels.
    bool getCanCreateTrim() const { return canCreateTrim_; }
    // The current rectangle is not below the minimum size in whole pixels;
    // false without one.
    bool checkAvailableTrimRect() const;
    // Switching the fixed aspect ratio on takes the current rectangle's
    // ratio, or the slot's without a rectangle; switching it off keeps it.
    void updateTrimAspectRatio(bool fixed);
    // The window's Clear: the empty rectangle, the slot's ratio.
    void onClear();
    // The part of the slot that lies on the paper, from the slot's origin
    // (1/100 mm, in the image's orientation).
    Rect getPaperRectOverlaped() const;
    // The slot rectangle turned into the image's orientation (1/100 mm).
    Rect getImageSlotRect_100mm() const { return imageSlotRect_; }
    // The paper, width and height exchanged for a slot turned a quarter.
    Rect getPaperSizeRect_100mm() const { return paperSizeRect_; }

    SizeDouble getMinimumTrimSize() const { return minimumTrimSize_; }
    double getTrimAspectRatio() const { return trimAspectRatio_; }

    // ---- ISelectedAreaEditor
    // A rectangle below the minimum size is dropped unless allowSmall.
    void select(const RectDouble& rect, CornerEdge anchor, bool allowSmall) override;
    void resize(const RectDouble& rect, CornerEdge handle, const PointDouble& point) override;
    // Nothing without a current rectangle or with the empty one.
    void move(const PointDouble& origin) override;
    // Nothing without a current rectangle or with the empty one.
    void moveAndResize(const RectDouble& startRect, const PointDouble& startPoint,
                       const PointDouble& point, const PointDouble& referencePoint) override;

private:
    // No contact edge, the slot's ratio, and the starting rectangle (see
    // create) or none.
    void onInitialize();
    SizeDouble imageSizeDouble() const;
    RectDouble imageBound() const;
    bool hasUsableTrimRect() const;

    SizeDouble minimumTrimSize_;
    double slotAspectRatio_ = 0.0;
    double trimAspectRatio_ = 0.0;
    Rect imageSlotRect_;
    Rect paperSizeRect_;
    ImageSize imageSize_;
    bool trimRequired_ = false;
    ContactEdge contactEdge_ = ContactEdge::None;
    bool canCreateTrim_ = false;
};

} // namespace qmk::model
