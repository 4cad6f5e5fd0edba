// The custom paper size list window's keys: the rows, the selected row, the
// open edit window (a child window) and whether the list was edited.
#pragma once

#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPaperSizeDataViewModel;
class QMKPaperSizeEditWindowViewModel;

class QMKPaperSizeSettingWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPaperSizeSettingWindowViewModelBase,
                 view_model::PaperSizeSettingWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKPaperSizeDataViewModel, paperSizes, PaperSizes, Both)
    QMK_VM_NUMBER(int32_t, selectedIndex, SelectedIndex, Both)
    QMK_VM_VIEW_MODEL(QMKPaperSizeEditWindowViewModel, paperSizeEditWindow, PaperSizeEditWindow,
                      Both)
    QMK_VM_FLAG(hasEdited, HasEdited, Both)
    QMK_VM_COMMAND(commit)
    QMK_VM_COMMAND(cancel)
    QMK_VM_COMMAND(add)
    QMK_VM_COMMAND(edit)
    QMK_VM_COMMAND(remove)
    QMK_VM_COMMAND(openPaperSizeEditWindow)
};

} // namespace qmk::ui
