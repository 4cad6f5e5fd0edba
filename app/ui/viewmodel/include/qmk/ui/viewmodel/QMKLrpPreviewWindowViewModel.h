// The LRP comparison window: the image rendered at the levels Normal, Middle
// and High (each nil until made) and whether all three are there.
#pragma once

#include "qmk/presentation/color/LrpPreviewWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKLrpPreviewWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKLrpPreviewWindowViewModel, view_model::LrpPreviewWindowPresentationModelBase)
    QMK_VM_IMAGE(normalImage, NormalImage)
    QMK_VM_IMAGE(middleImage, MiddleImage)
    QMK_VM_IMAGE(highImage, HighImage)
    QMK_VM_FLAG(isLoadedImage, IsLoadedImage, Both)
    QMK_VM_COMMAND(closingWindow)
    QMK_VM_COMMAND(systemDidChangeMonitorProfile)
};

} // namespace qmk::ui
