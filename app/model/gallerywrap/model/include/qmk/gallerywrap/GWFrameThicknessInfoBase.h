// Stored properties of one frame thickness.
#pragma once

#include "qmk/common/Length100mm.h"
#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GWFrameThicknessID.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>
#include <string>

namespace qmk::model {

class GWFrameThicknessInfoBase : public Observable {
    QMK_MODEL_BASE(GWFrameThicknessInfoBase)
    QMK_PROPERTY(GWFrameThicknessID, Id, GWFrameThicknessInfo_Id, GWFrameThicknessID::Thin)
    // Written by the presentation, which names the entries.
    QMK_PROPERTY(std::string, DisplayName, GWFrameThicknessInfo_DisplayName)
    QMK_PROPERTY(std::shared_ptr<Length100mm>, Thickness_100mm,
                 GWFrameThicknessInfo_Thickness_100mm)
    QMK_PROPERTY(bool, IsCustom, GWFrameThicknessInfo_IsCustom, false)
};

} // namespace qmk::model
