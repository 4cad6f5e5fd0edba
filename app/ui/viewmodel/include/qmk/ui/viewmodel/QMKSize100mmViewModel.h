// A size in 1/100 mm: each side the view model of the size's own length.
#pragma once

#include "qmk/presentation/framework/Size100mmPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKSize100mmViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKSize100mmViewModel, view_model::Size100mmPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, width, Width, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, height, Height, Both)
};

} // namespace qmk::ui
