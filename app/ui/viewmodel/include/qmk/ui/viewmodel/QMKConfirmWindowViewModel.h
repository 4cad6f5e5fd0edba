// The confirm window's keys: its texts, its buttons' titles and roles, the
// check box and the radio pair. The user interface writes only the check box
// and the two radio selections; the two button commands answer the question.
#pragma once

#include "qmk/presentation/framework/ConfirmWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKConfirmWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKConfirmWindowViewModel, view_model::ConfirmWindowPresentationModelBase)
    QMK_VM_TEXT(title, Title, FromModel)
    QMK_VM_TEXT(text, Text, FromModel)
    QMK_VM_TEXT(firstButtonTitle, FirstButtonTitle, FromModel)
    QMK_VM_TEXT(secondButtonTitle, SecondButtonTitle, FromModel)
    QMK_VM_TEXT(checkboxText, CheckboxText, FromModel)
    QMK_VM_HIDDEN_FLAG(isCheckboxHidden, IsCheckboxHidden, CheckboxVisibility, FromModel)
    QMK_VM_FLAG(isFirstButtonDefault, IsFirstButtonDefault, FromModel)
    QMK_VM_FLAG(isSecondButtonDefault, IsSecondButtonDefault, FromModel)
    QMK_VM_FLAG(isSecondButtonCancel, IsSecondButtonCancel, FromModel)
    QMK_VM_FLAG(isCheckboxChecked, IsCheckboxChecked, Both)
    QMK_VM_HIDDEN_FLAG(isSecondButtonHidden, IsSecondButtonHidden, IsSecondButtonVisibility,
                       FromModel)
    QMK_VM_HIDDEN_FLAG(isRadioButtonGroupHidden, IsRadioButtonGroupHidden,
                       RadioButtonGroupVisibility, FromModel)
    QMK_VM_FLAG(isSelectedFirstRadioButton, IsSelectedFirstRadioButton, Both)
    QMK_VM_FLAG(isSelectedSecondRadioButton, IsSelectedSecondRadioButton, Both)
    QMK_VM_FLAG(isEnableFirstRadioButton, IsEnableFirstRadioButton, FromModel)
    QMK_VM_FLAG(isEnableSecondRadioButton, IsEnableSecondRadioButton, FromModel)
    QMK_VM_TEXT(firstRadioButtonTitle, FirstRadioButtonTitle, FromModel)
    QMK_VM_TEXT(secondRadioButtonTitle, SecondRadioButtonTitle, FromModel)
    QMK_VM_COMMAND(firstButtonClicked)
    QMK_VM_COMMAND(secondButtonClicked)
};

} // namespace qmk::ui
