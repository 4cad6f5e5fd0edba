// Lets a layout mode rewrite the assembled paper size list and the default
// paper size id before the print settings store them.
#pragma once

#include "qmk/printsettings/PaperSizeData.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class PrintSetting;

class IPrintSettingDelegate {
public:
    virtual ~IPrintSettingDelegate() = default;
    virtual void
    printSettingUpdateAllPaperSizesAfter(PrintSetting& setting,
                                         std::vector<std::shared_ptr<PaperSizeData>>& paperSizes,
                                         std::string& defaultPaperSizeID) = 0;
};

} // namespace qmk::model
