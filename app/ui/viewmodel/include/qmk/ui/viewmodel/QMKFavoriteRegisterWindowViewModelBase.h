// The favourite register window: the name typed, its longest length, whether
// register is offered and the window's outcome (isOK after a successful OK).
#pragma once

#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKFavoriteRegisterWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKFavoriteRegisterWindowViewModelBase,
                 view_model::FavoriteRegisterWindowPresentationModelBase)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_NUMBER(uint8_t, maxLengthOfName, MaxLengthOfName, Both)
    QMK_VM_FLAG(isRegisterEnabled, IsRegisterEnabled, Both)
    QMK_VM_FLAG(isOK, IsOK, Both)
    QMK_VM_DESCRIPTION(name)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
};

} // namespace qmk::ui
