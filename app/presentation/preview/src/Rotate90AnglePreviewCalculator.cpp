/*
 * Answers whether the current page is turned by a quarter, by asking the calculator it was given.
 * The gallery wrap queries have fixed answers here: rotation 0 and empty rectangles, whatever the
 * arguments.
 */
#include "qmk/presentation/preview/Rotate90AnglePreviewCalculator.h"

#include "qmk/layout/IRotate90AngleCalculator.h"

namespace qmk::view_model {

// Just the quarter-turn calculator is kept; the print setting and layout arguments have no effect.
Rotate90AnglePreviewCalculator::Rotate90AnglePreviewCalculator(
    const model::IPrintSettingAccessor& /*printSetting*/, const model::ILayoutAccessor& /*layout*/,
    const model::IRotate90AngleCalculator& rotate90)
    : m_rotate90(rotate90) {}

bool Rotate90AnglePreviewCalculator::isRotate90Angle() const {
    return m_rotate90.isCurrentPageActualRotate90Angle();
}

model::ImageRotate
Rotate90AnglePreviewCalculator::getGWImageRotate(const std::shared_ptr<model::GWImageInfo>&) const {
    return 0;
}

model::Rect Rotate90AnglePreviewCalculator::mainFrameOuterRect_100mm(
    const model::IGWFrameSettingAccessor&) const {
    // The empty rectangle means that callers get no usable frame from this calculator.
    return model::Rect(0, 0, 0, 0);
}

model::Rect
Rotate90AnglePreviewCalculator::mainFrameRect_100mm(const model::IGWFrameSettingAccessor&) const {
    return model::Rect(0, 0, 0, 0);
}

} // namespace qmk::view_model
