// The roll paper option window's keys: the roll paper and cutting choices,
// the no-space-at-the-top switch and the installed roll paper's name.
#pragma once

#include "qmk/presentation/printsettings/RollPaperOptionWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"
#include <cstdint>
#include <string>

namespace qmk::ui {

class QMKRollPaperOptionWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKRollPaperOptionWindowViewModelBase,
                 view_model::RollPaperOptionWindowPresentationModelBase)
    QMK_VM_VALUE_LIST(std::string, rollPaperOptions, RollPaperOptions, FromModel)
    QMK_VM_NUMBER(int32_t, currentRollPaperIndex, CurrentRollPaperIndex, Both)
    QMK_VM_VALUE_LIST(std::string, autoCuttings, AutoCuttings, FromModel)
    QMK_VM_NUMBER(int32_t, currentAutoCuttingIndex, CurrentAutoCuttingIndex, Both)
    QMK_VM_FLAG(isNoSpacesTopButton, IsNoSpacesTopButton, Both)
    QMK_VM_TEXT(installedRollPaperName, InstalledRollPaperName, FromModel)
    QMK_VM_COMMAND(setRollPaperOption)
    QMK_VM_COMMAND(cancelRollPaperOption)
    QMK_VM_COMMAND(setDefaultSetting)
};

} // namespace qmk::ui
