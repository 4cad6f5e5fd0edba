// The limits of the image margins as texts: four lengths in 1/100 mm, each
// side the view model of its own length.
#pragma once

#include "qmk/presentation/framework/MarginLength100mmPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKMarginLength100mmViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKMarginLength100mmViewModel, view_model::MarginLength100mmPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, left, Left, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, top, Top, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, right, Right, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, bottom, Bottom, Both)
};

} // namespace qmk::ui
