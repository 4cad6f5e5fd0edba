// One ink tank of a printer, as the library reports it.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <string>

namespace dp::discovery {

// Carries one tank's values unchanged from the constructor to the getters, without clamping the
// level to the capacity or deriving the icon from either. There are no setters, so a new reading
// needs a new object.
class DP_EXPORT InkStatus {
public:
    InkStatus(const std::string& model, const std::string& color, InkStatusIcon icon,
              std::uint32_t capacity, std::int32_t level, const std::string& tca,
              std::uint32_t order)
        : model_(model)
        , color_(color)
        , icon_(icon)
        , capacity_(capacity)
        , level_(level)
        , tca_(tca)
        , order_(order) {}

    std::string model() const { return model_; }
    std::string color() const { return color_; }
    InkStatusIcon icon() const { return icon_; }
    std::uint32_t capacity() const { return capacity_; }
    // -1 when the printer did not report it.
    std::int32_t level() const { return level_; }
    std::string tca() const { return tca_; }
    std::uint32_t order() const { return order_; }

private:
    std::string model_;
    std::string color_;
    InkStatusIcon icon_;
    std::uint32_t capacity_;
    // Signed to make room for -1, so test for that before comparing with the unsigned capacity:
    // against a capacity of 100, -1 converts to 4294967295 and looks larger.
    std::int32_t level_;
    std::string tca_;
    std::uint32_t order_;
};

} // namespace dp::discovery
