// One entry of a favourites list: a favourite, a separator, or one of the
// main window pop-up's save and edit entries. The image file name, the print
// time (nil without one) and whether the entry is enabled change only
// through the presentation model.
#pragma once

#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKDateTimeViewModel;

class QMKFavoriteInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKFavoriteInfoViewModel, view_model::FavoriteInfoPresentationModelBase)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_TEXT(imageFileName, ImageFileName, FromModel)
    QMK_VM_VIEW_MODEL(QMKDateTimeViewModel, printTime, PrintTime, FromModel)
    QMK_VM_TEXT(comment, Comment, Both)
    QMK_VM_FLAG(isSeparator, IsSeparator, Both)
    QMK_VM_FLAG(isEnabled, IsEnabled, FromModel)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
