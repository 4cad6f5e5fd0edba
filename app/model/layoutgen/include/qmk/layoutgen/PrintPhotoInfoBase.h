// Stored properties of one photo-information item choice.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/layoutgen/PrintPhotoInfoType.h"

namespace qmk::model {

// Pairs an item type with a flag for printing it; the defaults are the image name and false, so an
// item is not printed until its flag is set.
class PrintPhotoInfoBase : public Observable {
    QMK_MODEL_BASE(PrintPhotoInfoBase)
    QMK_PROPERTY(PrintPhotoInfoType, PrintPhotoInfoType, PrintPhotoInfo_PrintPhotoInfoType,
                 PrintPhotoInfoType::ImageName)
    QMK_PROPERTY(bool, UsePrintPhotoInfo, PrintPhotoInfo_UsePrintPhotoInfo, false)

public:
    ~PrintPhotoInfoBase() override = default;
};

} // namespace qmk::model
