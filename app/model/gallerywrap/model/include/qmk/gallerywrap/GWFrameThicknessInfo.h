// One selectable frame thickness.
#pragma once

#include "qmk/gallerywrap/GWFrameThicknessInfoBase.h"

#include <memory>

namespace qmk::model {

class GWFrameThicknessInfo : public GWFrameThicknessInfoBase {
public:
    static std::shared_ptr<GWFrameThicknessInfo> create();
};

} // namespace qmk::model
