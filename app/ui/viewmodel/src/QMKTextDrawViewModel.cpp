/*
 * Gives the view the rectangle, alignment and angle for drawing a text. The const getters read the
 * current property values and pass them to static converters, which leave the mapping to shared
 * functions in common. The static ones also serve callers that have plain values and no view
 * model.
 */
#include "qmk/ui/viewmodel/QMKTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKTextDrawViewModelBase, QMKTextDrawViewModel)

common::RectValue<double> QMKTextDrawViewModel::dstRectForGUnit() const {
    common::RectValue<double> rect;
    // Without a held rectangle, the default-constructed one still goes through the rotation step,
    // so callers get a result either way.
    if (const auto& held = dstRect()) {
        rect = {static_cast<double>(held->left()), static_cast<double>(held->top()),
                static_cast<double>(held->width()), static_cast<double>(held->height())};
    }
    return gUnitRectFrom(rect, rotate());
}

common::TextDrawAlignment QMKTextDrawViewModel::NSTextAlignmentValueForAlignment() const {
    return NSTextAlignmentFromMQTTextAlignment(alignment());
}

double QMKTextDrawViewModel::angleDegreesForRotate() const {
    return angleDegreesFromRotate(rotate());
}

double QMKTextDrawViewModel::angleDegreesFromRotate(int32_t rotate) {
    return common::textDrawAngleDegreesForRotate(rotate);
}

common::TextDrawAlignment
QMKTextDrawViewModel::NSTextAlignmentFromMQTTextAlignment(int32_t alignment) {
    return common::textDrawAlignmentForTextAlignment(alignment);
}

common::RectValue<double> QMKTextDrawViewModel::gUnitRectFrom(const common::RectValue<double>& rect,
                                                              int32_t rotate) {
    return common::textDrawRectForRotate(rect, rotate);
}

} // namespace qmk::ui
