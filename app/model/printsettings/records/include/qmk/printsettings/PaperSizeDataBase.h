// Stored properties of one entry of a paper size list.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/common/Size100mm.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include <memory>
#include <string>

namespace qmk::model {

class PaperSizeDataBase : public Observable {
    QMK_MODEL_BASE(PaperSizeDataBase)
    QMK_PROPERTY(std::string, Id, PaperSizeData_Id)
    QMK_PROPERTY(std::string, Name, PaperSizeData_Name)
    QMK_PROPERTY(bool, IsCustom, PaperSizeData_IsCustom, false)
    // Width and height in 1/100 mm; may be null.
    QMK_PROPERTY(std::shared_ptr<Size100mm>, FixedFormPaperSize_100mm,
                 PaperSizeData_FixedFormPaperSize_100mm)
};

} // namespace qmk::model
