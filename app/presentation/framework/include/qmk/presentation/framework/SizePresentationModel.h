// An integer size (width, height) between a model size and the user
// interface; generated as one class.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class SizePresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(SizePresentationModel, "SizePresentationModel")
    QMK_PM_MODEL(model::Size, SizePresentationModel)
    QMK_PM_BOUND(int32_t, Width, Size_Width)
    QMK_PM_FROM_VIEW_MODEL(Width)
    QMK_PM_BOUND(int32_t, Height, Size_Height)
    QMK_PM_FROM_VIEW_MODEL(Height)

public:
    static std::shared_ptr<SizePresentationModel> create();
};

} // namespace qmk::view_model
