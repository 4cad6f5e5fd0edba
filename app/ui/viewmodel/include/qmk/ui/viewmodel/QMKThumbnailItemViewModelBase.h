// One thumbnail of the strip: how often its image is used, the image's
// identifier, whether it is usable, the picture and its width, selection and
// visibility, the label, the print-target flag and what the cell hides.
#pragma once

#include "qmk/presentation/toolbar/ThumbnailItemPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKImageIDViewModel;

class QMKThumbnailItemViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKThumbnailItemViewModelBase, view_model::ThumbnailItemPresentationModelBase)
    QMK_VM_NUMBER(int32_t, count, Count, Both)
    QMK_VM_VIEW_MODEL(QMKImageIDViewModel, imageID, ImageID, Both)
    QMK_VM_FLAG(isInvalid, IsInvalid, FromModel)
    QMK_VM_IMAGE(displayThumbnail, DisplayThumbnail)
    QMK_VM_NUMBER(uint32_t, width, Width, Both)
    QMK_VM_FLAG(isSelected, IsSelected, Both)
    QMK_VM_FLAG(isShown, IsShown, Both)
    QMK_VM_TEXT(displayLabelContent, DisplayLabelContent, FromModel)
    QMK_VM_FLAG(isPrint, IsPrint, Both)
    QMK_VM_HIDDEN_FLAG(isPrintHidden, IsPrintHidden, IsPrintVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isCountOperationHidden, IsCountOperationHidden, CountOperationVisibility,
                       FromModel)
    QMK_VM_NUMBER(int32_t, splitIndex, SplitIndex, FromModel)
};

} // namespace qmk::ui
