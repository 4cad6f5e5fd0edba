// The privacy-policy window: its title and text, and the user's answer.
#pragma once

#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPrivacyPolicyWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPrivacyPolicyWindowViewModel,
                 view_model::PrivacyPolicyWindowPresentationModelBase)
    QMK_VM_TEXT(title, Title, Both)
    QMK_VM_TEXT(text, Text, Both)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
};

} // namespace qmk::ui
