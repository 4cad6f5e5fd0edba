// The gallery-wrap image edit window: the transform from the image's pixels
// to the preview, the preview's display area (the view writes its bounds into
// the held rectangle), the image shown, the rectangles drawn over it, the
// cursor type and whether clear is offered. The preview's mouse events reach
// the presentation model converted to the model's event record. The image
// and draw items' own classes come with the preview's view models; they are
// held as the root class.
#pragma once

#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKMouseEventData.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKAffineTransformViewModel;
class QMKRectDoubleViewModel;

class QMKGWImageEditWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKGWImageEditWindowViewModel, view_model::GWImageEditWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKAffineTransformViewModel, affineTransform, AffineTransform, FromModel)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, displayArea_gunit, DisplayArea_gunit, Both)
    QMK_VM_VIEW_MODEL(QMKObjectViewModel, imageDraw_px, ImageDraw_px, FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKObjectViewModel, auxiliaryDraws, AuxiliaryDraws, FromModel)
    QMK_VM_NUMBER(int32_t, mouseCursorType, MouseCursorType, FromModel)
    QMK_VM_FLAG(isEnableClear, IsEnableClear, FromModel)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
    QMK_VM_COMMAND(clear)
    QMK_VM_COMMAND(systemDidChangeMonitorProfile)

public:
    // As the trim window's: converted and handed on, or nothing without a
    // presentation model.
    void mouseDown(QMKMouseEventData event);
    void mouseDrag(QMKMouseEventData event);
    void mouseUp(QMKMouseEventData event);
    void mouseDragEnd(QMKMouseEventData event);
    void mouseLeave(QMKMouseEventData event);
};

} // namespace qmk::ui
