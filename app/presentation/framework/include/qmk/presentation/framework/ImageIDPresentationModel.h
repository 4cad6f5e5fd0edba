// The identifier of an imported image (image drawing items, thumbnails),
// mirrored from a model identifier; nothing is ever pushed back. Only the
// number has a callback: a change of the source index alone is copied
// silently.
#pragma once

// The base is generated from ImageIDPresentationModel.pm.
#include "qmk/presentation/framework/ImageIDPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ImageIDPresentationModel : public ImageIDPresentationModelBase {
public:
    static std::shared_ptr<ImageIDPresentationModel> create();
};

} // namespace qmk::view_model
