// The layout register dialog: the registered layouts as edited in the dialog,
// the name typed for the layout to register, the row selected for deletion
// and whether register and delete are offered.
#pragma once

#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qmk::ui {

class QMKLayoutRegisterWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKLayoutRegisterWindowViewModelBase,
                 view_model::LayoutRegisterWindowPresentationModelBase)
    QMK_VM_VALUE_LIST(std::string, editingRegisterLayoutItems, EditingRegisterLayoutItems,
                      FromModel)
    QMK_VM_TEXT(registerlayoutName, RegisterlayoutName, Both)
    QMK_VM_NUMBER(int32_t, deleteLayoutIndex, DeleteLayoutIndex, Both)
    QMK_VM_FLAG(isDeleteEnable, IsDeleteEnable, Both)
    QMK_VM_FLAG(isRegisterEnabled, IsRegisterEnabled, Both)
    QMK_VM_NUMBER(uint8_t, maxLengthOfName, MaxLengthOfName, FromModel)
    QMK_VM_COMMAND_WITH(std::optional<std::string>, registerLayout)
    QMK_VM_COMMAND_WITH(int32_t, deleteLayout)
    QMK_VM_COMMAND(cancel)
    QMK_VM_COMMAND(ok)
};

} // namespace qmk::ui
