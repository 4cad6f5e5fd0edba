// One custom roll paper width registered for a printer.
#pragma once

#include "dp/Export.h"

#include <string>

namespace dp::discovery {

class PaperSizeCapabilityInfo;

class DP_EXPORT CustomRollPaperInfo {
public:
    CustomRollPaperInfo() = default;
    explicit CustomRollPaperInfo(unsigned int width)
        : width_(width) {}

    // In hundredths of a millimetre.
    unsigned int width() const { return width_; }

    // True when the paper size id is "UserDefinitionSize", the width is none
    // of the fixed roll widths and the capability accepts that custom width
    // for the bin.
    static bool isCustomRollPaper(const std::string& paperSizeId, unsigned int width,
                                  const PaperSizeCapabilityInfo& capability,
                                  const std::string& inputBin);

    bool operator==(const CustomRollPaperInfo&) const = default;

private:
    unsigned int width_ = 0;
};

} // namespace dp::discovery
