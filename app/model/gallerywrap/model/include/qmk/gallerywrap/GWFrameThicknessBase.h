// Stored properties of the frame thicknesses: the entries, the chosen one and
// the limits of a custom thickness.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GWFrameThicknessInfo.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>
#include <vector>

namespace qmk::model {

class Length100mm;

using GWFrameThicknessInfoList = std::vector<std::shared_ptr<GWFrameThicknessInfo>>;

class GWFrameThicknessBase : public Observable {
    QMK_MODEL_BASE(GWFrameThicknessBase)
    QMK_PROPERTY(GWFrameThicknessInfoList, FrameThicknesses, GWFrameThickness_FrameThicknesses)
    QMK_PROPERTY(std::shared_ptr<GWFrameThicknessInfo>, CurrentFrameThickness,
                 GWFrameThickness_CurrentFrameThickness)
    QMK_PROPERTY(std::shared_ptr<Length100mm>, MinFrameThickness_100mm,
                 GWFrameThickness_MinFrameThickness_100mm)
    QMK_PROPERTY(std::shared_ptr<Length100mm>, MaxFrameThickness_100mm,
                 GWFrameThickness_MaxFrameThickness_100mm)
};

} // namespace qmk::model
