// HRP on or off and the LRP effect of the correction image being asked for.
#pragma once

#include "qmk/image/ColorTypes.h"

namespace qmk::model {

class HRPState {
public:
    HRPState() = default;
    HRPState(bool isHRP, LRPSettingID lrpEffect)
        : isHRP_(isHRP)
        , lrpEffect_(lrpEffect) {}
    bool isHRP() const { return isHRP_; }
    LRPSettingID lrpEffect() const { return lrpEffect_; }

private:
    bool isHRP_ = false;
    LRPSettingID lrpEffect_ = LRPSettingID::None;
};

} // namespace qmk::model
