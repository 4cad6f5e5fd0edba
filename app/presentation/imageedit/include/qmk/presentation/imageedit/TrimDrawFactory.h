// The overlay of the trim window in view points: the trim rectangle's
// outline, its eight resize knobs, the printable part of a fixed slot, the
// four dashed rule-of-thirds lines with gaps at their crossings and the four
// guide handles there, the hovered one highlighted. Every call makes new
// drawing items. Z order: outline 1, printable part 2, lines 3 to 6, handles
// 7 to 10, knobs 11 to 18.
#pragma once

#include "qmk/common/PointValue.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/RectValue.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/imageedit/GuidePosition.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace qmk::view_model {

class TrimDrawFactory {
public:
    using RectDrawList = std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>;
    using LineDrawList = std::vector<std::shared_ptr<LineDrawDoublePresentationModel>>;
    using GuideRectMap =
        std::map<model::GuidePosition, std::shared_ptr<RectDrawDoublePresentationModel>>;

    static constexpr double kGuideHandleSize = 16.0;

    // The outline, then the knobs when asked for, then the printable part
    // unless it is empty (all values 0).
    static RectDrawList createTrimRect(const model::RectDouble& trim, bool knobs,
                                       const model::RectDouble& printable);
    // The lines at one and two thirds of the width, then of the height.
    static LineDrawList createGuideLine(const model::RectDouble& rect);
    // One dashed line (3 on, 1 off) of thickness 1 that leaves out 16 points
    // around the two crossings a third of its length from each end.
    static std::shared_ptr<LineDrawDoublePresentationModel>
    createGuideLine(const common::PointValue<double>& start, const common::PointValue<double>& end,
                    const RgbaColorPresentationModel& color, int32_t zIndex, bool vertical);
    // The four 16-point handles centred on the crossings; the one at
    // highlighted (None for none) is drawn green.
    static GuideRectMap createGuideRect(const model::RectDouble& rect,
                                        model::GuidePosition highlighted);
    // An outline of thickness 1 without fill.
    static std::shared_ptr<RectDrawDoublePresentationModel>
    createGuideRect(const common::RectValue<double>& rect, const RgbaColorPresentationModel& color,
                    int32_t zIndex);
};

} // namespace qmk::view_model
