// The custom frame size list of the gallery wrap: the rows, the selected row,
// the open edit window (a child window), whether the aspect ratio can be
// locked and whether the list was edited. The rows' own class comes with the
// gallery-wrap area's view models; they are held as the root class.
#pragma once

#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKGWFrameSizeEditWindowViewModel;

class QMKGWFrameSizeSettingWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKGWFrameSizeSettingWindowViewModelBase,
                 view_model::GWFrameSizeSettingWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKObjectViewModel, frameSizes, FrameSizes, Both)
    QMK_VM_NUMBER(int32_t, selectedIndex, SelectedIndex, Both)
    QMK_VM_VIEW_MODEL(QMKGWFrameSizeEditWindowViewModel, frameSizeEditWindow, FrameSizeEditWindow,
                      Both)
    QMK_VM_FLAG(canBeAspectRatioFixed, CanBeAspectRatioFixed, ViewOnly)
    QMK_VM_FLAG(hasEdited, HasEdited, Both)
    QMK_VM_COMMAND(commit)
    QMK_VM_COMMAND(cancel)
    QMK_VM_COMMAND(add)
    QMK_VM_COMMAND(edit)
    QMK_VM_COMMAND(remove)
    QMK_VM_COMMAND(openFrameSizeEditWindow)
};

} // namespace qmk::ui
