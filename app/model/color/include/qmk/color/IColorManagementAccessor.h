// The colour management as the corrections read it: whether the current
// colour mode prints in colour or in grayscale. For the colour management
// to implement; tests use a double.
#pragma once

namespace qmk::model {

class IColorManagementAccessor {
public:
    virtual ~IColorManagementAccessor() = default;
    // The current mode prints in colour (true when no mode is set).
    virtual bool isColor() const = 0;
    // The current mode prints in grayscale.
    virtual bool isMonochrome() const = 0;
};

} // namespace qmk::model
