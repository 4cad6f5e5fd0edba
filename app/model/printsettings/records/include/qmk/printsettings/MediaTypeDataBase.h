// Stored properties of one media type.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include <string>

namespace qmk::model {

class MediaTypeDataBase : public Observable {
    QMK_MODEL_BASE(MediaTypeDataBase)
    // The printer library's media type identifier.
    QMK_PROPERTY(std::string, Id, MediaTypeData_Id)
    QMK_PROPERTY(std::string, Name, MediaTypeData_Name)
};

} // namespace qmk::model
