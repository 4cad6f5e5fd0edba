// Stored properties of the image splits and the chosen one.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GWImageSplitInfo.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>
#include <vector>

namespace qmk::model {

using GWImageSplitInfoList = std::vector<std::shared_ptr<GWImageSplitInfo>>;

class GWImageSplitBase : public Observable {
    QMK_MODEL_BASE(GWImageSplitBase)
    QMK_PROPERTY(GWImageSplitInfoList, ImageSplits, GWImageSplit_ImageSplits)
    QMK_PROPERTY(std::shared_ptr<GWImageSplitInfo>, CurrentImageSplit,
                 GWImageSplit_CurrentImageSplit)
};

} // namespace qmk::model
