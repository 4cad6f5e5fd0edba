// The generated part of the environment's view model: the current language
// type, the language identifier and the unit, read-only mirrors of the
// application's environment (the user interface only reads them).
#pragma once

#include "qmk/presentation/mainwindow/EnvironmentPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKEnvironmentViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKEnvironmentViewModelBase, view_model::EnvironmentPresentationModelBase)
    QMK_VM_NUMBER(int32_t, currentLanguageType, CurrentLanguageType, FromModel)
    QMK_VM_TEXT(currentLanguageID, CurrentLanguageID, FromModel)
    QMK_VM_NUMBER(int32_t, currentUnitType, CurrentUnitType, FromModel)
};

} // namespace qmk::ui
