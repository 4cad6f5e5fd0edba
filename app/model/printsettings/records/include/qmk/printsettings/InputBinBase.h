// Stored properties of one input bin.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include "dp/InputBinType.h"

#include <memory>
#include <string>

namespace qmk::model {

class InputBinBase : public Observable {
    QMK_MODEL_BASE(InputBinBase)
    QMK_PROPERTY(std::string, Id, InputBin_Id)
    QMK_PROPERTY(std::string, Name, InputBin_Name)
    QMK_PROPERTY(bool, IsRollPaper, InputBin_IsRollPaper, false)
    // The kind of bin; 1 is the roll kind, -1 none.
    QMK_PROPERTY(dp::InputBinType, InputBinType, InputBin_InputBinType,
                 static_cast<dp::InputBinType>(-1))
    // What the printer reports as loaded in the bin; may be null.
    QMK_PROPERTY(std::shared_ptr<MediaTypeData>, InstalledMediaType, InputBin_InstalledMediaType)
    QMK_PROPERTY(std::shared_ptr<RollPaperInfo>, InstalledRollPaperInfo,
                 InputBin_InstalledRollPaperInfo)
};

} // namespace qmk::model
