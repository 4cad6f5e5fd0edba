// A media type of the print settings' lists, or a media group whose entries
// are media types.
#pragma once

#include "qmk/presentation/printsettings/MediaTypeDataPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKMediaTypeDataViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKMediaTypeDataViewModel, view_model::MediaTypeDataPresentationModel)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKMediaTypeDataViewModel, items, Items, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
