// A font size as the text drawing reads it, fixed or chosen for one slot.
#pragma once

#include <cstdint>

namespace qmk::model {

class IFontSize {
public:
    // Tenths of a point.
    virtual uint32_t getFontSize_10pt() const = 0;
    // Points.
    virtual double getFontSize() const = 0;

protected:
    ~IFontSize() = default;
};

} // namespace qmk::model
