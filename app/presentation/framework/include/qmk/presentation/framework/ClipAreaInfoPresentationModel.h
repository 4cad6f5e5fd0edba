// The rectangle to which a preview's rectangle drawing item is clipped.
// Another rectangle object counts as a change even with equal coordinates.
#pragma once

#include "qmk/presentation/framework/ClipAreaInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ClipAreaInfoPresentationModel : public ClipAreaInfoPresentationModelBase {
public:
    static std::shared_ptr<ClipAreaInfoPresentationModel> create();
    // create(), then setClipRect(rect); the rectangle is shared, not copied.
    static std::shared_ptr<ClipAreaInfoPresentationModel>
    create(std::shared_ptr<RectDoublePresentationModel> rect);

    void initialize() override;
};

} // namespace qmk::view_model
