// The changing side of the image root, as the layout model uses it when
// restoring favourites. Implemented by the image model.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/common/Rect.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageIDSet.h"

namespace qmk::model {

class IImageRootModifier {
public:
    virtual ~IImageRootModifier() = default;
    // The image is used more than 99 times (100 with the flag).
    virtual bool isMaxCount(const ImageID& id, bool includingCurrent) const = 0;
    // All zero for none; true when the trimming changed.
    virtual bool setTrimRect(const ImageID& id, int itemID, const Rect& trimRect) = 0;
    // Forgets how often every image is used.
    virtual void clearAllImageCount() = 0;
    virtual bool isInMainImages(const ImageID& id) const = 0;
    // The pixel size; 0 x 0 for an unknown image.
    virtual ImageSize getImageSize(const ImageID& id) const = 0;
    // Counts one more use of the image and hands out the item that shows it;
    // 0 on success.
    virtual int countUpImage(const ImageID& id, ImageIDSet* imageIDSet) = 0;
};

} // namespace qmk::model
