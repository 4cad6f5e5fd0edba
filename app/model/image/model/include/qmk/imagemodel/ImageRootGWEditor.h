// The gallery-wrap side of the image root: the target image shown on the
// canvas and, through its gallery-wrap record, its rotation, splits and
// frame-set position; the images' gallery-wrap order. An operation on the
// target does nothing without a target record.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/image/ImageItemSetting.h"
#include "qmk/imagemodel/ImageRootContext.h"

#include <memory>
#include <vector>

namespace qmk::model {

class GWImageInfo;
class Point;

class ImageRootGWEditor {
public:
    // The context outlives the editor.
    explicit ImageRootGWEditor(const ImageRootContext& context)
        : context_(context) {}

    // Clears every main image's target flag, then sets the master image with
    // that id (none for an unknown id).
    void changeGWTarget(const ImageID& id);
    // Clears every master image's target flag.
    void clearGWTargetAll();
    // The first main image that is the target; null when none is.
    std::shared_ptr<Image> currentImage() const;
    // The target has that id.
    bool isEqualCurrentImageID(const ImageID& id) const;

    // The rotation of the target's record; 0 without one.
    ImageRotate gwRotate() const;
    // One quarter turn (rotateAngle).
    void changeGWImageRotate(RotateOperation operation);
    void setPrintTargetToSplitImage(int index, bool on);
    void setPrintTargetToAllSplitImages(bool on);
    void changeSplitCount(int count, bool keep);
    void changeFrameSetPosition(double scale, const Point& center_px);
    void changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                double trimScaleY);
    void changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                double trimScaleY, ImageRotate rotate);
    // Writes only when both pointers are given and the target has a record.
    void getFrameSetPosition(double* scale, Point* center_px) const;

    // Numbers the gallery-wrap order 1, 2, ... in the given sequence,
    // counting only known images with a record.
    void sortImages(const std::vector<std::shared_ptr<ImageID>>& ids);
    // Drops every main image's record.
    void releaseGWImageInfoAll();

    // The rotation after one quarter turn: operation 0 forward, any other
    // back; 4 or more stays as it is.
    static ImageRotate rotateAngle(ImageRotate current, RotateOperation operation);

private:
    // The target's record among the master images; null without target or
    // record.
    GWImageInfo* targetInfo() const;

    const ImageRootContext& context_;
};

} // namespace qmk::model
