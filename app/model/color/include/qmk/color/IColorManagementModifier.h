// The user's colour-management choices as the colour-management services
// change them; no checks.
#pragma once

#include <cstdint>

namespace qmk::model {

class IColorManagementModifier {
public:
    virtual ~IColorManagementModifier() = default;
    virtual void changeIsSoftProofing(bool on) = 0;
    virtual void updateCurrentMatchingMethodIndex(int32_t index) = 0;
    virtual void updateIsUsingBlackPointCompensation(bool on) = 0;
};

} // namespace qmk::model
