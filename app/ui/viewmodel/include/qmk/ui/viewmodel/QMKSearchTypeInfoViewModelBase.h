// One way of searching for printers, as the search window offers it: its name.
#pragma once

#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKSearchTypeInfoViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKSearchTypeInfoViewModelBase, view_model::SearchTypeInfoPresentationModelBase)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
