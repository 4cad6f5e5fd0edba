// The trim window: the transform from the image's pixels to the preview, the
// preview's drawing area (the view writes its bounds into the held
// rectangle), the image shown, the trim rectangle's draws and guide lines,
// the guide and aspect-ratio choices, what can be chosen and cleared, and the
// cursor type. The preview's mouse events reach the presentation model
// converted to the model's event record. The image and draw items' own
// classes come with the preview's view models; they are held as the root
// class.
#pragma once

#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKMouseEventData.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKAffineTransformViewModel;
class QMKRectDoubleViewModel;

class QMKTrimSettingWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKTrimSettingWindowViewModel, view_model::TrimSettingWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKAffineTransformViewModel, affineTransform, AffineTransform, Both)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, drawArea_gunit, DrawArea_gunit, Both)
    QMK_VM_VIEW_MODEL(QMKObjectViewModel, imageDraw_px, ImageDraw_px, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKObjectViewModel, trimRectDraws_gunit, TrimRectDraws_gunit, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKObjectViewModel, trimRectLines_gunit, TrimRectLines_gunit, Both)
    QMK_VM_FLAG(isGuide, IsGuide, Both)
    QMK_VM_FLAG(isFixedAspectRatio, IsFixedAspectRatio, Both)
    QMK_VM_FLAG(isEnableGuide, IsEnableGuide, FromModel)
    QMK_VM_FLAG(isEnableFixedAspectRatio, IsEnableFixedAspectRatio, FromModel)
    QMK_VM_FLAG(isEnableClear, IsEnableClear, FromModel)
    QMK_VM_NUMBER(int32_t, mouseCursorType, MouseCursorType, Both)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
    QMK_VM_COMMAND(clear)
    QMK_VM_COMMAND(systemDidChangeMonitorProfile)

public:
    // Each converts the record and hands it to the presentation model's
    // member of the same name; without a presentation model nothing is
    // converted and nothing happens.
    void mouseDown(QMKMouseEventData event);
    void mouseDrag(QMKMouseEventData event);
    void mouseUp(QMKMouseEventData event);
    void mouseDragEnd(QMKMouseEventData event);
    void mouseLeave(QMKMouseEventData event);
};

} // namespace qmk::ui
