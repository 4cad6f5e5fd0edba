// Stored properties of the gallery wrap: its frame setting (observed), the
// images used in the mode and the current one, the frame set while the mode
// runs, a copy of the print setting's paper and the flags the preview and
// the print settings read.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"
#include "qmk/layout/LayoutSettingBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class GWFrameSet;
class GWFrameSetting;
class ImageID;
class PaperSizeInfo;

class GalleryWrapBase : public Observable, public Observer {
    QMK_OBSERVING_MODEL_BASE(GalleryWrapBase)
    QMK_CHILD(GWFrameSetting, FrameSetting, GalleryWrap_FrameSetting)
    QMK_PROPERTY(std::vector<std::shared_ptr<ImageID>>, ImageIDs, GalleryWrap_ImageIDs)
    QMK_PROPERTY(std::shared_ptr<ImageID>, CurrentImageID, GalleryWrap_CurrentImageID)
    QMK_PROPERTY(std::shared_ptr<GWFrameSet>, FrameSet, GalleryWrap_FrameSet)
    QMK_PROPERTY(std::shared_ptr<PaperSizeInfo>, PaperSizeInfo, GalleryWrap_PaperSizeInfo)
    QMK_PROPERTY(bool, IsBorderlessLayout, GalleryWrap_IsBorderlessLayout, false)
    QMK_PROPERTY(bool, CanBorderlessLayout, GalleryWrap_CanBorderlessLayout, false)
    QMK_PROPERTY(GWPreviewType, CurrentPreviewType, GalleryWrap_CurrentPreviewType, kGWWholePreview)
    QMK_PROPERTY(bool, IsRotate90Angle, GalleryWrap_IsRotate90Angle, false)
    QMK_PROPERTY(PreviewTypeID, CurrentPreviewTypeID, GalleryWrap_CurrentPreviewTypeID, 0)

public:
    // Creates the frame setting.
    void initialize() override;
};

} // namespace qmk::model
