// An editing-aid rectangle in view points, read-only, with the rectangles
// left out of its fill.
#pragma once

#include "qmk/presentation/framework/RectDrawDoublePresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

// Forward declarations are enough to name these types here; a source file that uses the members of
// the rectangle, a colour or the excluded area must include that class's own header.
class QMKExcludeAreaInfoViewModel;
class QMKRectDoubleViewModel;
class QMKRgbaColorViewModel;

// All six keys are FromModel, so a change of place, colour or stacking order starts in the
// presentation model. QMKRectDrawViewModel is the whole-number counterpart and has no excluded
// area.
class QMKRectDrawDoubleViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKRectDrawDoubleViewModel, view_model::RectDrawDoublePresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, dstRect_gunit, DstRect_gunit, FromModel)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, stroke, Stroke, FromModel)
    QMK_VM_NUMBER(uint32_t, strokeThickness, StrokeThickness, FromModel)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, fill, Fill, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
    QMK_VM_VIEW_MODEL(QMKExcludeAreaInfoViewModel, excludeArea_gunit, ExcludeArea_gunit, FromModel)
};

} // namespace qmk::ui
