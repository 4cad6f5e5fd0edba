// The knob rectangles at the corners and edges of a slot or frame, in view
// points: 20 points square at a corner, a 20-point band along an edge that
// ends where the corner knobs begin; half of each lies outside.
#pragma once

#include "qmk/color/SelectedAreaTypes.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/RectValue.h"

namespace qmk::view_model {

class AffineTransformPresentationModel;

class MouseEventHandlerCalculator {
public:
    static constexpr double kKnobSize = 20.0;

    // The out corner or edge is the page's, as the transform inverts the
    // view's one.
    static model::RectDouble getCornerKnobRect(const model::RectDouble& rect,
                                               model::CornerEdge corner,
                                               const AffineTransformPresentationModel& transform,
                                               model::CornerEdge& outCorner);
    static model::RectDouble getEdgeKnobRect(const model::RectDouble& rect, model::CornerEdge edge,
                                             const AffineTransformPresentationModel& transform,
                                             model::CornerEdge& outEdge);
    // A corner outside 0 to 3 is taken as the point (0, 0).
    static model::RectDouble getCornerKnobRectOnlyView(const model::RectDouble& rect,
                                                       model::CornerEdge corner);
    // An edge outside 4 to 7 gets the empty rectangle.
    static model::RectDouble getEdgeKnobRectOnlyView(const model::RectDouble& rect,
                                                     model::CornerEdge edge);
    // The corner form for 0 to 3, the edge form for everything else, as
    // plain values: what a hit test walking many knobs looks at.
    static common::RectValue<double> getCornerEdgeKnobArea(model::CornerEdge cornerEdge,
                                                           const common::RectValue<double>& rect);
    // The corner form for 0 to 3, the edge form for everything else.
    static void getCornerEdgeKnobRect(model::CornerEdge cornerEdge, const model::RectDouble& rect,
                                      const AffineTransformPresentationModel& transform,
                                      model::RectDouble& outRect, model::CornerEdge& outCornerEdge);
};

} // namespace qmk::view_model
