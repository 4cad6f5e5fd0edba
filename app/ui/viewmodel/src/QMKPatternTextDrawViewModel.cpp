/*
 * Derives drawing values for pattern text from the view model's dstRect, rotate and alignment. The
 * geometry is delegated to the static helpers of QMKTextDrawViewModel, so a change there also
 * changes the results here.
 */
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModel.h"

#include "qmk/common/TextDrawGeometry.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKTextDrawViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPatternTextDrawViewModelBase, QMKPatternTextDrawViewModel)

common::RectValue<double> QMKPatternTextDrawViewModel::dstRectForGUnit() const {
    common::RectValue<double> rect;
    if (const auto& held = dstRect()) {
        rect = {held->left(), held->top(), held->width(), held->height()};
    }
    // Without a dstRect the default rectangle is still passed on, so the rotation step runs either
    // way.
    return QMKTextDrawViewModel::gUnitRectFrom(rect, rotate());
}

// Maps the shared alignment enum to integer codes: Left gives 0, Right 1 and Center 2. A value
// outside these three cases also ends as 0.
int64_t QMKPatternTextDrawViewModel::NSTextAlignmentValueForAlignment() const {
    // The text system numbers right before centre.
    switch (QMKTextDrawViewModel::NSTextAlignmentFromMQTTextAlignment(alignment())) {
    case common::TextDrawAlignment::Right:
        return 1;
    case common::TextDrawAlignment::Center:
        return 2;
    case common::TextDrawAlignment::Left:
        break;
    }
    return 0;
}

double QMKPatternTextDrawViewModel::angleDegreesForRotate() const {
    return QMKTextDrawViewModel::angleDegreesFromRotate(rotate());
}

} // namespace qmk::ui
