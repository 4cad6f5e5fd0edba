// One custom roll paper width registered for a printer.
#pragma once

#include "dp/Export.h"

namespace dp::discovery {

class DP_EXPORT CustomRollPaperInfo {
public:
    CustomRollPaperInfo() = default;
    explicit CustomRollPaperInfo(unsigned int width) : width_(width) {}

    // In hundredths of a millimetre.
    unsigned int width() const { return width_; }

    bool operator==(const CustomRollPaperInfo&) const = default;

private:
    unsigned int width_ = 0;
};

} // namespace dp::discovery
