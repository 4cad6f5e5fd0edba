// One waste-ink cartridge of a printer, as the library reports it.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <string>

namespace dp::discovery {

class DP_EXPORT WasteInkStatus {
public:
    WasteInkStatus(const std::string& model, InkStatusIcon icon, std::int32_t level)
        : model_(model)
        , icon_(icon)
        , level_(level) {}

    std::string model() const { return model_; }
    InkStatusIcon icon() const { return icon_; }
    std::int32_t level() const { return level_; }

private:
    std::string model_;
    InkStatusIcon icon_;
    std::int32_t level_;
};

} // namespace dp::discovery
