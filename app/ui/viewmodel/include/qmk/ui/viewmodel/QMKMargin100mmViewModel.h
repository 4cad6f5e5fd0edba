// A margin in 1/100 mm: each side the view model of the margin's own length.
#pragma once

#include "qmk/presentation/framework/Margin100mmPresentationModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKMargin100mmViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKMargin100mmViewModel, view_model::Margin100mmPresentationModel)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, left, Left, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, top, Top, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, right, Right, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, bottom, Bottom, Both)
};

} // namespace qmk::ui
