// Whether a paper size is a custom roll paper.
#include "dp/discovery/CustomRollPaperInfo.h"

#include "dp/discovery/PaperSizeCapabilityInfo.h"
#include "dp/setting/RollMediaWidthSizeSettingData.h"

namespace dp::discovery {

bool CustomRollPaperInfo::isCustomRollPaper(const std::string& paperSizeId, unsigned int width,
                                            const PaperSizeCapabilityInfo& capability,
                                            const std::string& inputBin) {
    return paperSizeId == "UserDefinitionSize" &&
           print::RollMediaWidthSizeSettingData::getRollMediaWidth(width) ==
               static_cast<RollMediaWidth>(-1) &&
           capability.isEnabledPapersizeCustomWidth(inputBin, width);
}

} // namespace dp::discovery
