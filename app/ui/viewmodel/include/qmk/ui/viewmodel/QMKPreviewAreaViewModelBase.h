// The preview: the model-to-canvas transform, the page's drawing items in
// paper points (keys ending in _mm) and the editing aids, icons and progress
// indicators in canvas points (_gunit), the canvas's frame and the visible
// display area (written by the display view), the menus, the cursor, the
// gallery-wrap preview switches, the information strip and the background
// colour; and the canvas's mouse input. Lists are never nil once copied (an
// empty list is an empty vector).
#pragma once

#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKMouseEventData.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKAffineTransformViewModel;
class QMKDragEventDataViewModel;
class QMKIconDrawViewModel;
class QMKLineDrawDoubleViewModel;
class QMKMenuControllerViewModel;
class QMKPreviewImageDrawViewModel;
class QMKPreviewInformationAreaViewModel;
class QMKPreviewLineDrawViewModel;
class QMKPreviewRectDrawViewModel;
class QMKPreviewTextDrawViewModel;
class QMKProgressImageDrawViewModel;
class QMKRectDoubleViewModel;
class QMKRectDrawDoubleViewModel;
class QMKRgbaColorViewModel;

class QMKPreviewAreaViewModelBase : public QMKViewViewModel {
    QMK_VM_CLASS(QMKPreviewAreaViewModelBase, view_model::PreviewAreaPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKAffineTransformViewModel, affine_MtoV, Affine_MtoV, FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKPreviewImageDrawViewModel, previewImageDraws_mm, PreviewImageDraws_mm,
                           FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKPreviewTextDrawViewModel, previewTextDraws_mm, PreviewTextDraws_mm,
                           FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKPreviewRectDrawViewModel, previewRectDraws_mm, PreviewRectDraws_mm,
                           FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKRectDrawDoubleViewModel, auxiliaryDraws_gunit, AuxiliaryDraws_gunit,
                           FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKIconDrawViewModel, iconDraws_gunit, IconDraws_gunit, FromModel)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, drawArea_gunit, DrawArea_gunit, FromModel)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, displayArea_gunit, DisplayArea_gunit, Both)
    QMK_VM_VIEW_MODEL(QMKMenuControllerViewModel, menuController, MenuController, FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKPreviewLineDrawViewModel, previewLineDraws_mm, PreviewLineDraws_mm,
                           FromModel)
    QMK_VM_NUMBER(int32_t, mouseCursorType, MouseCursorType, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKLineDrawDoubleViewModel, auxiliaryLineDraws_gunit,
                           AuxiliaryLineDraws_gunit, FromModel)
    QMK_VM_HIDDEN_FLAG(isGWPreviewTypeSwitchHidden, IsGWPreviewTypeSwitchHidden,
                       IsGWPreviewTypeSwitchVisibility, FromModel)
    QMK_VM_FLAG(isGWWholePreview, IsGWWholePreview, Both)
    QMK_VM_FLAG(isGWPrintPreview, IsGWPrintPreview, Both)
    QMK_VM_VIEW_MODEL(QMKPreviewInformationAreaViewModel, informationArea, InformationArea, Both)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, backgroundColor, BackgroundColor, ViewOnly)
    QMK_VM_VIEW_MODEL_LIST(QMKProgressImageDrawViewModel, progressDraws_gunit, ProgressDraws_gunit,
                           FromModel)

public:
    // The record converted to the model's (QMKEventDataConverter) and handed
    // on; nothing at all, not even the conversion, once the presentation
    // model is gone.
    void mouseClick(QMKMouseEventData event);
    void mouseDrag(QMKMouseEventData event);
    void mouseUp(QMKMouseEventData event);
    void mouseDragEnd(QMKMouseEventData event);
    void mouseLeave(QMKMouseEventData event);
    void mouseEnter(QMKMouseEventData event);
    // A drag over the preview and a drop on it: the drag data's own
    // presentation model is handed on, which sets the effects (and the drag
    // data's keys follow at once). Nothing for no drag data or once the
    // presentation model is gone.
    void draggingOver(const std::shared_ptr<QMKDragEventDataViewModel>& event);
    void acceptDrop(const std::shared_ptr<QMKDragEventDataViewModel>& event);
};

} // namespace qmk::ui
