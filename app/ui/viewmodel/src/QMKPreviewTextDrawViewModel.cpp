/*
 * Derives the rectangle, alignment and angle for preview text from dstRect, rotate and alignment,
 * leaving the calculations to common text-draw functions. The two helpers that take plain values
 * do not read the view model.
 */
#include "qmk/ui/viewmodel/QMKPreviewTextDrawViewModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPreviewTextDrawViewModelBase, QMKPreviewTextDrawViewModel)

common::RectValue<double> QMKPreviewTextDrawViewModel::dstRectForGUnit() const {
    common::RectValue<double> rect;
    if (const auto& held = dstRect()) {
        rect = {held->left(), held->top(), held->width(), held->height()};
    }
    // A missing dstRect still goes through the rotation step, as a default rectangle.
    return gUnitRectFrom(rect, rotate());
}

// Returns the shared enum itself, whereas QMKPatternTextDrawViewModel's method of the same name
// returns an integer code.
common::TextDrawAlignment QMKPreviewTextDrawViewModel::NSTextAlignmentValueForAlignment() const {
    return NSTextAlignmentFromMQTTextAlignment(alignment());
}

double QMKPreviewTextDrawViewModel::angleDegreesForRotate() const {
    return common::textDrawAngleDegreesForRotate(rotate());
}

common::TextDrawAlignment
QMKPreviewTextDrawViewModel::NSTextAlignmentFromMQTTextAlignment(int32_t alignment) {
    return common::textDrawAlignmentForTextAlignment(alignment);
}

// Uses the preview-specific rectangle function, so its placement rule belongs to preview text.
common::RectValue<double>
QMKPreviewTextDrawViewModel::gUnitRectFrom(const common::RectValue<double>& rect, int32_t rotate) {
    return common::previewTextDrawRectForRotate(rect, rotate);
}

} // namespace qmk::ui
