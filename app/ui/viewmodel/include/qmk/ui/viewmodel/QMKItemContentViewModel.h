// One line of an information list, read-only: a label and the value shown
// with it (tool tips of the preview's items, the print history's detail
// lists). An empty text is nullopt.
#pragma once

#include "qmk/presentation/framework/ItemContentPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKItemContentViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKItemContentViewModel, view_model::ItemContentPresentationModelBase)
    QMK_VM_TEXT(item, Item, FromModel)
    QMK_VM_TEXT(content, Content, FromModel)
};

} // namespace qmk::ui
