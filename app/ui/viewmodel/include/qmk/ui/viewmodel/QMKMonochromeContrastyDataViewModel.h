// One monochrome contrast preset of the colour adjustment panel's contrast
// menu: its identifier (-3 soft, -2 normal, -1 weak contrast, 0 contrast,
// 1 strong contrast; negative ones pass unchanged) and its shown name.
// Generated as one class.
#pragma once

#include "qmk/presentation/color/MonochromeContrastyDataPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKMonochromeContrastyDataViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKMonochromeContrastyDataViewModel,
                 view_model::MonochromeContrastyDataPresentationModel)
    QMK_VM_NUMBER(int32_t, id, Id, Both)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
