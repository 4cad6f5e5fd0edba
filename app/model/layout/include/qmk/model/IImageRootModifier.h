// The changing side of the image root, as the layout model uses it when
// restoring favourites. Implemented by the image model.
#pragma once

#include "qmk/model/ImageID.h"
#include "qmk/model/Rect.h"

namespace qmk::model {

class IImageRootModifier {
public:
    virtual ~IImageRootModifier() = default;
    // The image is used more than 99 times (100 with the flag).
    virtual bool isMaxCount(const ImageID& id, bool includingCurrent) const = 0;
    // All zero for none; true when the trimming changed.
    virtual bool setTrimRect(const ImageID& id, int itemID, const Rect& trimRect) = 0;
};

} // namespace qmk::model
