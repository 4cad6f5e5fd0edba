// The generated part of the icon drawing item. The rectangle is observed (it
// is observable) without reacting; the image is held, not followed.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

// The platform image of the user interface, held here only by pointer.
class OSImageData;

class IconDrawPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(IconDrawPresentationModelBase, "IconDrawPresentationModel")
    QMK_PM_PROPERTY(std::shared_ptr<OSImageData>, ImageData, )
    QMK_PM_CHILD(RectDoublePresentationModel, DstRect_gunit)
    QMK_PM_PROPERTY(int32_t, Alpha, 0)
    QMK_PM_PROPERTY(int32_t, ZIndex, 0)
};

} // namespace qmk::view_model
