// The information strip under the preview, read-only: the item at its right
// and the item at its left, each the view model attached to the item's
// presentation model. Observers of a side see both a new item handed over
// and, through the item's own keys, a change inside it.
#pragma once

#include "qmk/presentation/preview/PreviewInformationAreaPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPreviewInformationItemViewModel;

class QMKPreviewInformationAreaViewModel : public QMKViewViewModel {
    QMK_VM_CLASS(QMKPreviewInformationAreaViewModel,
                 view_model::PreviewInformationAreaPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKPreviewInformationItemViewModel, rightContentItem, RightContentItem,
                      FromModel)
    QMK_VM_VIEW_MODEL(QMKPreviewInformationItemViewModel, leftContentItem, LeftContentItem,
                      FromModel)
};

} // namespace qmk::ui
