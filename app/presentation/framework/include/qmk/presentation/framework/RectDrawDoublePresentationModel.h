// A rectangle the presentation models draw themselves, in graphic units (the
// view's points): the paper, roll-paper rectangles, the selected slot's
// frame, resize knobs, trim guides. An empty stroke means no outline, an
// empty fill no filling; the excluded area is left unpainted. The create
// functions copy the caller's rectangle and colours into new objects.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModelBase.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class RectDrawDoublePresentationModel : public RectDrawDoublePresentationModelBase {
public:
    static std::shared_ptr<RectDrawDoublePresentationModel> create();
    // Outlined, not filled.
    static std::shared_ptr<RectDrawDoublePresentationModel>
    create(const RectDoublePresentationModel& rect, uint32_t strokeThickness,
           const RgbaColorPresentationModel& stroke, int32_t zIndex);
    static std::shared_ptr<RectDrawDoublePresentationModel>
    create(const RectDoublePresentationModel& rect, uint32_t strokeThickness,
           const RgbaColorPresentationModel& stroke, const RgbaColorPresentationModel& fill,
           int32_t zIndex);
    static std::shared_ptr<RectDrawDoublePresentationModel>
    create(const common::RectValue<double>& rect, uint32_t strokeThickness,
           const RgbaColorPresentationModel& stroke, int32_t zIndex);
    static std::shared_ptr<RectDrawDoublePresentationModel>
    create(const common::RectValue<double>& rect, uint32_t strokeThickness,
           const RgbaColorPresentationModel& stroke, const RgbaColorPresentationModel& fill,
           int32_t zIndex);
    // Filled, no outline.
    static std::shared_ptr<RectDrawDoublePresentationModel>
    create(const common::RectValue<double>& rect, const RgbaColorPresentationModel& fill,
           int32_t zIndex);

    void initialize() override;
};

} // namespace qmk::view_model
