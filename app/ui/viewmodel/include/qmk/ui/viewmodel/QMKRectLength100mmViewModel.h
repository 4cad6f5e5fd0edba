// The limits of an image rectangle as texts: position and size as four
// lengths in 1/100 mm, each side the view model of its own length.
#pragma once

#include "qmk/presentation/framework/RectLength100mmPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKRectLength100mmViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKRectLength100mmViewModel, view_model::RectLength100mmPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, left, Left, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, top, Top, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, width, Width, Both)
    QMK_VM_VIEW_MODEL(QMKLength100mmViewModel, height, Height, Both)
};

} // namespace qmk::ui
