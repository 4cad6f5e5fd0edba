// The thumbnail strip: its thumbnails in shown order, the count limit per
// image, whether it is expanded, single selection, sorting, and the adding
// mode (0 gallery-wrap whole preview, 1 ordinary layouts, 2 gallery-wrap
// print preview), which this side may only overwrite locally.
#pragma once

#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKThumbnailItemViewModel;

class QMKThumbnailAreaViewModelBase : public QMKViewViewModel {
    QMK_VM_CLASS(QMKThumbnailAreaViewModelBase, view_model::ThumbnailAreaPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKThumbnailItemViewModel, arrangedThumbnailItems,
                           ArrangedThumbnailItems, Both)
    QMK_VM_NUMBER(uint32_t, maxCountPerImage, MaxCountPerImage, Both)
    QMK_VM_FLAG(isDeployed, IsDeployed, Both)
    QMK_VM_FLAG(isSingleSelect, IsSingleSelect, FromModel)
    QMK_VM_FLAG(canSort, CanSort, FromModel)
    QMK_VM_NUMBER(int32_t, thumbnailAddingMode, ThumbnailAddingMode, ViewOnly)
};

} // namespace qmk::ui
