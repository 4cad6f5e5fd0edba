// One entry of the layout list: a layout, one of the two operation entries
// (index layout 3, layout registration 4) or the separator (5). A new type
// pushed to the presentation model brings the operation and separator flags
// back through their callbacks. Generated as one class.
#pragma once

#include "qmk/presentation/layout/LayoutTypeInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKLayoutTypeInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKLayoutTypeInfoViewModel, view_model::LayoutTypeInfoPresentationModelBase)
    QMK_VM_NUMBER(int32_t, type, Type, Both)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_FLAG(isOperation, IsOperation, Both)
    QMK_VM_FLAG(isSeparator, IsSeparator, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
