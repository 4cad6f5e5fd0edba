// One row of the correction setting window: an image with HRP available,
// its thumbnail and its HRP check box. One row per row of the correction
// setting (convert).
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/presentation/color/CorrectionImageDataPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class CorrectionImageDataPresentationModel : public CorrectionImageDataPresentationModelBase {
public:
    using CorrectionImageDataPresentationModelBase::CorrectionImageDataPresentationModelBase;

    static std::shared_ptr<CorrectionImageDataPresentationModel> create();

    // The row's image; empty when its model is gone.
    std::shared_ptr<model::ImageID> getImageID() const;
};

} // namespace qmk::view_model
