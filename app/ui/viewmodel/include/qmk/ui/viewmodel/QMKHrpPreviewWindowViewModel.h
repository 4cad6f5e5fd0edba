// The HRP preview window: the rendering shown, the renderings with and
// without highlight reproduction (nil until made), the window's switch
// between them and whether the renderings are loaded. The images follow the
// presentation model only.
#pragma once

#include "qmk/presentation/color/HrpPreviewWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKHrpPreviewWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKHrpPreviewWindowViewModel, view_model::HrpPreviewWindowPresentationModelBase)
    QMK_VM_IMAGE(currentImage, CurrentImage)
    QMK_VM_IMAGE(hrpImage, HrpImage)
    QMK_VM_IMAGE(normalImage, NormalImage)
    QMK_VM_FLAG(isHRP, IsHRP, Both)
    QMK_VM_FLAG(isLoadedImage, IsLoadedImage, Both)
    QMK_VM_COMMAND(closingWindow)
    QMK_VM_COMMAND(updateCheck)
    QMK_VM_COMMAND(systemDidChangeMonitorProfile)
};

} // namespace qmk::ui
