// The margins of a paper size from the printer's capability: bordered, and
// borderless (negative) scaled by the overhang level. Every miss gives the
// zero margin.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/geometry/Margin.h"

#include <string>

namespace dp::print {

class PrinterSpec;

class DP_EXPORT MarginSettingData {
public:
    static geometry::Margin<int> marginBorder(const std::string& paperSizeId,
                                              const std::string& inputBinId,
                                              const PrinterSpec& printerSpec);
    static geometry::Margin<int> marginBorderless(const std::string& paperSizeId,
                                                  const std::string& inputBinId,
                                                  MarginBorderlessLevel level,
                                                  const PrinterSpec& printerSpec);
};

} // namespace dp::print
