// One way of splitting the image over gallery-wrap frames, with the name of
// its icon among the application's resources. Read-only; generated as one
// class.
#pragma once

#include "qmk/presentation/gallerywrap/GWImageSplitInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKGWImageSplitInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKGWImageSplitInfoViewModel, view_model::GWImageSplitInfoPresentationModelBase)
    QMK_VM_TEXT(name, Name, FromModel)
    QMK_VM_TEXT(iconName, IconName, FromModel)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
