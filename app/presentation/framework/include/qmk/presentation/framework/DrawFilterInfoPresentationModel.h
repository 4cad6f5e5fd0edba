// The filter of a preview image drawing item: the area drawn normally and
// the alpha applied to the image outside it.
#pragma once

#include "qmk/presentation/framework/DrawFilterInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class DrawFilterInfoPresentationModel : public DrawFilterInfoPresentationModelBase {
public:
    static std::shared_ptr<DrawFilterInfoPresentationModel> create();
    // create(), then setDrawAreaRect(rect) (shared), then setOutsideAlpha.
    static std::shared_ptr<DrawFilterInfoPresentationModel>
    create(std::shared_ptr<RectDoublePresentationModel> rect, int32_t outsideAlpha);

    void initialize() override;
};

} // namespace qmk::view_model
