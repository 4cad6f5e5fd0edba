// The identifier of an imported image (image drawing items, thumbnails),
// mirrored from a model identifier; nothing is ever pushed back. Only the
// number has a callback: a change of the source index alone is copied
// silently.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class ImageIDPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(ImageIDPresentationModel, "ImageIDPresentationModel")
    QMK_PM_MODEL(model::ImageID, ImageIDPresentationModel)
    QMK_PM_MIRROR(int32_t, Id, ImageID_Id)
    QMK_PM_MIRROR_NO_VIEW(uint32_t, SourceIndex, ImageID_SourceIndex)

public:
    static std::shared_ptr<ImageIDPresentationModel> create();
};

} // namespace qmk::view_model
