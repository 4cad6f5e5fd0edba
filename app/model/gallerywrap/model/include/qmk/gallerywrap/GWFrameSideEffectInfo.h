// One choice of what a frame's sides show.
#pragma once

#include "qmk/gallerywrap/GWFrameSideEffectInfoBase.h"

#include <memory>
#include <string>

namespace qmk::model {

class GWFrameSideEffectInfo : public GWFrameSideEffectInfoBase {
public:
    static std::shared_ptr<GWFrameSideEffectInfo> create();
    // The colour is copied into a new object.
    static std::shared_ptr<GWFrameSideEffectInfo>
    create(GWFrameSideEffectType type, const std::string& name, const RgbaColor& color);
};

} // namespace qmk::model
