// The generated part of one row of the correction setting window: the
// image's name, thumbnail and HRP switch, mirrored from one row of the
// correction setting and written back to it.
#pragma once

#include "qmk/color/CorrectionImageData.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class CorrectionImageDataPresentationModel;

class CorrectionImageDataPresentationModelBase : public ObjectPresentationModel,
                                                 public model::Observer {
    QMK_PM_CLASS(CorrectionImageDataPresentationModelBase, "CorrectionImageDataPresentationModel")
    QMK_PM_MODEL(model::CorrectionImageData, CorrectionImageDataPresentationModel)
    QMK_PM_BOUND_NO_VIEW(std::string, ImageName, CorrectionImageData_ImageName)
    QMK_PM_BOUND(std::shared_ptr<model::ImageData>, Image, CorrectionImageData_Image)
    QMK_PM_BOUND(bool, IsHRP, CorrectionImageData_IsHRP)
    QMK_PM_FROM_VIEW_MODEL(IsHRP)
};

} // namespace qmk::view_model
