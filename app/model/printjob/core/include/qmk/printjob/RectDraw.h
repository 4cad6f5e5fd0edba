// The drawing of one rectangle on the paper: the rectangle and outline
// thickness in 1/100 mm, outline colour, fill colour (empty: not filled) and
// drawing order.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RgbaColor.h"
#include "qmk/printjob/PrintJobPropertyIds.h"

#include <memory>

namespace qmk::model {

class RectDrawBase : public Observable {
    QMK_MODEL_BASE(RectDrawBase)
    QMK_PROPERTY(std::shared_ptr<Rect>, DstRect, RectDraw_DstRect)
    QMK_PROPERTY(std::shared_ptr<RgbaColor>, Stroke, RectDraw_Stroke)
    QMK_PROPERTY(unsigned int, StrokeThickness, RectDraw_StrokeThickness, 0)
    QMK_PROPERTY(std::shared_ptr<RgbaColor>, Fill, RectDraw_Fill)
    QMK_PROPERTY(int, ZIndex, RectDraw_ZIndex, 0)
};

class RectDraw : public RectDrawBase {
public:
    ~RectDraw() override = default;
    // The rectangle and colours are copied into new objects; no fill.
    static std::shared_ptr<RectDraw> create(const Rect& rect, unsigned int thickness,
                                            const RgbaColor& stroke, int zIndex);
    static std::shared_ptr<RectDraw> create(const Rect& rect, unsigned int thickness,
                                            const RgbaColor& stroke, const RgbaColor& fill,
                                            int zIndex);
};

} // namespace qmk::model
