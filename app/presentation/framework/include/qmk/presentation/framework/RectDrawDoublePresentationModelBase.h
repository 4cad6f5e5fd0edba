// The generated part of a free-standing rectangle in graphic units. The
// rectangle is observed (it is observable) without reacting: the user
// interface follows it through the rectangle's own callbacks. The colours
// and the excluded area are held, not followed.
#pragma once

#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class RectDrawDoublePresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(RectDrawDoublePresentationModelBase, "RectDrawDoublePresentationModel")
    QMK_PM_CHILD(RectDoublePresentationModel, DstRect_gunit)
    QMK_PM_PROPERTY(std::shared_ptr<RgbaColorPresentationModel>, Stroke, )
    QMK_PM_PROPERTY(uint32_t, StrokeThickness, 0)
    QMK_PM_PROPERTY(std::shared_ptr<RgbaColorPresentationModel>, Fill, )
    QMK_PM_PROPERTY(int32_t, ZIndex, 0)
    QMK_PM_PROPERTY(std::shared_ptr<ExcludeAreaInfoPresentationModel>, ExcludeArea_gunit, )
};

} // namespace qmk::view_model
