// One text of the information strip under the preview, read-only: the text
// shown and whether it is hidden (the negation of the presentation model's
// visibility). An empty text is nullopt.
#pragma once

#include "qmk/presentation/preview/PreviewInformationItemPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPreviewInformationItemViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPreviewInformationItemViewModel,
                 view_model::PreviewInformationItemPresentationModelBase)
    QMK_VM_TEXT(content, Content, FromModel)
    QMK_VM_HIDDEN_FLAG(isHidden, IsHidden, IsVisibility, FromModel)
};

} // namespace qmk::ui
