// The colour management as printing, the image filters, text slots, pattern
// print and the corrections read it. Implemented by ColorManagement; tests
// use doubles.
#pragma once

#include "qmk/image/ColorTypes.h"

#include <memory>
#include <string>

namespace qmk::model {

class ColorMode;
class ProfileData;

class IColorManagementAccessor {
public:
    virtual ~IColorManagementAccessor() = default;
    // The current mode prints in colour (true when no mode is set).
    virtual bool isColor() const = 0;
    // The current mode prints in grayscale.
    virtual bool isMonochrome() const = 0;
    // Changing to the mode makes the images be acquired again.
    virtual bool isNecessaryToAcquireImages(ColorModeID mode) const = 0;
    // May be null.
    virtual std::shared_ptr<ColorMode> currentColorMode() const = 0;
    // Null when no profile is chosen.
    virtual std::shared_ptr<ProfileData> currentProfileData() const = 0;
    virtual RenderingIntent currentMatchingMethod() const = 0;
    // Empty while the user may not choose a matching method.
    virtual std::string currentMatchingMethodName() const = 0;
    virtual bool isMatchingMethodEnable() const = 0;
    // Black point compensation is allowed and chosen.
    virtual bool useBlackCompensation() const = 0;
    virtual LRPSettingID currentLRPSettingID() const = 0;
    virtual bool isLRP() const = 0;
    virtual StateID hRPStateID() const = 0;
};

} // namespace qmk::model
