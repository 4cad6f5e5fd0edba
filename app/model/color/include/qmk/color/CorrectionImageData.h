// One image of the HRP/LRP correction dialog: its id, name, thumbnail and
// HRP switch.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/common/Property.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageID.h"

#include <memory>
#include <string>

namespace qmk::model {

// Keeps one dialog image's values as observable properties in a base class, with a thin class on
// top that adds only the shared-pointer factory; IsHRP starts as true.
class CorrectionImageDataBase : public Observable {
    QMK_MODEL_BASE(CorrectionImageDataBase)
    QMK_PROPERTY(std::shared_ptr<ImageID>, ImageID, CorrectionImageData_ImageID)
    QMK_PROPERTY(std::string, ImageName, CorrectionImageData_ImageName)
    QMK_PROPERTY(std::shared_ptr<ImageData>, Image, CorrectionImageData_Image)
    QMK_PROPERTY(bool, IsHRP, CorrectionImageData_IsHRP, true)
};

class CorrectionImageData : public CorrectionImageDataBase {
public:
    static std::shared_ptr<CorrectionImageData> create() {
        // Both classes are named because the properties sit in the base; ColorMode, which declares
        // its own, passes just itself.
        return createInstance<CorrectionImageData, CorrectionImageDataBase>();
    }
};

} // namespace qmk::model
