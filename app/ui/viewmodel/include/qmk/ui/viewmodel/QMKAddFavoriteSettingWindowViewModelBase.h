// The add-favourite window over a print history entry: the name and comment
// typed, the entry's image file name and print time, whether OK is offered
// and the longest name (50) and comment (255) allowed.
#pragma once

#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKDateTimeViewModel;

class QMKAddFavoriteSettingWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKAddFavoriteSettingWindowViewModelBase,
                 view_model::AddFavoriteSettingWindowPresentationModelBase)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_TEXT(imageFileName, ImageFileName, FromModel)
    QMK_VM_VIEW_MODEL(QMKDateTimeViewModel, printTime, PrintTime, FromModel)
    QMK_VM_TEXT(comment, Comment, Both)
    QMK_VM_FLAG(isOkEnabled, IsOkEnabled, FromModel)
    QMK_VM_NUMBER(uint8_t, maxLengthOfName, MaxLengthOfName, FromModel)
    QMK_VM_NUMBER(uint8_t, maxLengthOfComment, MaxLengthOfComment, FromModel)
    QMK_VM_DESCRIPTION(name)
    QMK_VM_COMMAND(cancel)
    QMK_VM_COMMAND(oK)
};

} // namespace qmk::ui
