// One waste-ink cartridge as the status document gives it.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <string>

namespace dp::discovery {

class Node;

struct DP_EXPORT WasteInkInfo {
    WasteInkInfo() = default;
    WasteInkInfo(const std::string& model, InkStatusIcon icon, std::int32_t level)
        : model(model)
        , icon(icon)
        , level(level) {}

    // From a "ravo:item" below "ravo:wasteink": the text of "ravo:model", the
    // icon of "ravo:icon" (-1 for an unknown keyword, None when missing) and
    // "ravo:level" (-1 when missing or no number).
    static WasteInkInfo create(const Node& item);

    std::string model;
    InkStatusIcon icon = InkStatusIcon::None;
    // -1 when not reported.
    std::int32_t level = -1;
};

} // namespace dp::discovery
