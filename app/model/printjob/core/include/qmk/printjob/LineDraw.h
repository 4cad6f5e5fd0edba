// The drawing of one straight line on the paper: its two points and thickness
// in 1/100 mm, colour and drawing order.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/Property.h"
#include "qmk/common/RgbaColor.h"
#include "qmk/printjob/PrintJobPropertyIds.h"

#include <memory>

namespace qmk::model {

class LineDrawBase : public Observable {
    QMK_MODEL_BASE(LineDrawBase)
    QMK_PROPERTY(std::shared_ptr<Point>, StartPoint_100mm, LineDraw_StartPoint_100mm)
    QMK_PROPERTY(std::shared_ptr<Point>, EndPoint_100mm, LineDraw_EndPoint_100mm)
    QMK_PROPERTY(std::shared_ptr<RgbaColor>, Stroke, LineDraw_Stroke)
    QMK_PROPERTY(unsigned int, StrokeThickness, LineDraw_StrokeThickness, 0)
    QMK_PROPERTY(int, ZIndex, LineDraw_ZIndex, 0)
};

class LineDraw : public LineDrawBase {
public:
    ~LineDraw() override = default;
    // The points and the colour are copied into new objects.
    static std::shared_ptr<LineDraw> create(const Point& start, const Point& end,
                                            const RgbaColor& stroke, unsigned int thickness,
                                            int zIndex);
};

} // namespace qmk::model
