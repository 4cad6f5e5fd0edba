#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSideEffectInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKGWFrameSettingsAreaViewModel, QMKGWFrameSettingsAreaViewModel)

} // namespace qmk::ui
