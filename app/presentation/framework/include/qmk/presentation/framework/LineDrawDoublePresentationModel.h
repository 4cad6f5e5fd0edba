// A line the presentation models draw themselves, in graphic units: trim
// guide lines, gallery-wrap frame lines, the main preview's auxiliary lines.
// A dash length above 0 draws dashes of that length with gaps of the dash
// space, starting with a dash; otherwise the line is solid. The excluded
// areas are left unpainted. The create functions make new points and a new
// colour from the caller's values.
#pragma once

#include "qmk/common/PointValue.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModelBase.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class LineDrawDoublePresentationModel : public LineDrawDoublePresentationModelBase {
public:
    static std::shared_ptr<LineDrawDoublePresentationModel> create();
    // A solid line.
    static std::shared_ptr<LineDrawDoublePresentationModel>
    create(const common::PointValue<double>& start, const common::PointValue<double>& end,
           uint32_t strokeThickness, const RgbaColorPresentationModel& stroke, int32_t zIndex);
    static std::shared_ptr<LineDrawDoublePresentationModel>
    create(const common::PointValue<double>& start, const common::PointValue<double>& end,
           uint32_t strokeThickness, const RgbaColorPresentationModel& stroke, int32_t zIndex,
           double dashLength, double dashSpace);
};

} // namespace qmk::view_model
