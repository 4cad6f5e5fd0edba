// One length in 1/100 mm as the user edits it: its text in the display unit
// (an empty text is nullopt). The number itself is not published.
#pragma once

#include "qmk/presentation/framework/Length100mmPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKLength100mmViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKLength100mmViewModel, view_model::Length100mmPresentationModelBase)
    QMK_VM_TEXT(text, Text, Both)
};

} // namespace qmk::ui
