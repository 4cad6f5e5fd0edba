// Stored properties of the frame-size list and its chosen entry.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/gallerywrap/GWFrameSizeInfoList.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>
#include <vector>

namespace qmk::model {

class GWFrameSizeBase : public Observable {
    QMK_MODEL_BASE(GWFrameSizeBase)
    // The image-size entry first, then the preset file's entries.
    QMK_PROPERTY(GWFrameSizeInfoList, PresetFrameSizes, GWFrameSize_PresetFrameSizes)
    // The custom file's entries, in file order.
    QMK_PROPERTY(GWFrameSizeInfoList, CustomFrameSizes, GWFrameSize_CustomFrameSizes)
    // What the user is offered: custom entries, then preset entries.
    QMK_PROPERTY(GWFrameSizeInfoList, FrameSizes, GWFrameSize_FrameSizes)
    QMK_PROPERTY(std::shared_ptr<GWFrameSizeInfo>, CurrentFrameSize, GWFrameSize_CurrentFrameSize)
    QMK_PROPERTY(bool, IsEnabledBasedOnImageSize, GWFrameSize_IsEnabledBasedOnImageSize, true)
};

} // namespace qmk::model
