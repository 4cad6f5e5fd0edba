// An observable RGBA colour; alpha 255 is opaque, all 0 transparent black.
#pragma once

#include "qmk/common/RgbaColorBase.h"
#include "qmk/common/RgbaColorValue.h"

#include <memory>

namespace qmk::model {

class RgbaColor : public RgbaColorBase {
public:
    RgbaColor() = default;
    // Note the order: alpha first.
    RgbaColor(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    ~RgbaColor() override;

    static std::shared_ptr<RgbaColor> create();
    // Note the order: alpha last.
    static std::shared_ptr<RgbaColor> create(uint8_t red, uint8_t green, uint8_t blue,
                                             uint8_t alpha);
    static std::shared_ptr<RgbaColor> create(const RgbaColor& other);

    common::RgbaColorValue getValue() const;
};

} // namespace qmk::model
