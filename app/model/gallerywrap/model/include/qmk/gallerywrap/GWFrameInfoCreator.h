// Lays the frames of a set out from the frame setting: row by row, one fold
// and one side around the union and one side between neighbours.
#pragma once

#include "qmk/gallerywrap/GWFrameInfoList.h"

namespace qmk::model {

class IGWFrameSettingAccessor;
class IGWFrameSizeCalculator;
class Size;

class GWFrameInfoCreator {
public:
    // The image-size frame size takes size when it is given and not 0 x 0,
    // else the default frame size's. Empty without a split or frame size.
    static GWFrameInfoList createFrameInfos(const IGWFrameSettingAccessor& setting,
                                            const IGWFrameSizeCalculator& calculator,
                                            const Size* size = nullptr);
};

} // namespace qmk::model
