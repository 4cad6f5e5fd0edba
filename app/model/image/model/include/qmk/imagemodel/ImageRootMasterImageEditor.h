// The image root's two lists: the master images (every image, in the order
// obtained) by number and position, and the main images the image filter and
// the layout category make of them.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/imagemodel/ImageRootContext.h"

#include <memory>
#include <vector>

namespace qmk::model {

class IImageCorrectionSettingAccessor;
class IImageFilter;

class ImageRootMasterImageEditor {
public:
    // correction is what the filter reads of the root (its HRP switches);
    // both outlive the editor.
    ImageRootMasterImageEditor(const ImageRootContext& context,
                               const IImageCorrectionSettingAccessor& correction)
        : context_(context)
        , correction_(correction) {}

    // Without a filter every image is a main image.
    void setFilter(std::shared_ptr<IImageFilter> filter) { filter_ = std::move(filter); }

    // The number of master images.
    unsigned int getImageCount() const;
    bool hasImage(const ImageID& id) const;
    // The first master image with that number; null when there is none.
    std::shared_ptr<Image> getImage(const ImageID& id) const;
    std::vector<ImageID> getImageIDs() const;
    // The identifier of the master image at the position; unset when there
    // is none.
    ImageID imageID(int index) const;
    // Marks the image invalid (its pixels cannot be had); the image announces
    // it. Nothing for an unknown id.
    void setInvalidOfImageID(const ImageID& id);

    ImageList mainImages() const;
    // The master images the filter leaves out, in order.
    ImageList getUnusedImages() const;
    bool isInMainImages(const ImageID& id) const;
    // Filters the master images into the main list. In gallery wrap each
    // main image gets its record and the list is always set (true);
    // otherwise it is set only when it differs. True when it was set.
    bool updateMainImages();
    // The new filter, then updateMainImages.
    bool updateImageFilter(std::shared_ptr<IImageFilter> filter);

private:
    const ImageRootContext& context_;
    const IImageCorrectionSettingAccessor& correction_;
    std::shared_ptr<IImageFilter> filter_;
};

} // namespace qmk::model
