// The media type selection window: its paper source rows and the chosen one.
// The outcome stays in the presentation model.
#pragma once

#include "qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKSelectMediaTypeWindowItemViewModel;

class QMKSelectMediaTypeWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKSelectMediaTypeWindowViewModel,
                 view_model::SelectMediaTypeWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKSelectMediaTypeWindowItemViewModel, items, Items, Both)
    QMK_VM_VIEW_MODEL(QMKSelectMediaTypeWindowItemViewModel, selectedItem, SelectedItem, Both)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
};

} // namespace qmk::ui
