// One level of the borderless margin the printer offers.
#pragma once

#include "qmk/printsettings/MarginBorderlessInfoBase.h"

#include <memory>
#include <string>

namespace qmk::model {

class MarginBorderlessInfo : public MarginBorderlessInfoBase {
public:
    ~MarginBorderlessInfo() override = default;
    static std::shared_ptr<MarginBorderlessInfo> create();
    // Name, then level, through the setters.
    static std::shared_ptr<MarginBorderlessInfo> create(const std::string& name,
                                                        MarginBorderlessLevel level);
};

} // namespace qmk::model
