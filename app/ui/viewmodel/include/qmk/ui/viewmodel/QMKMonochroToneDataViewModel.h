// One monochrome tone preset of the colour adjustment panel's tone menu: its
// identifier (1 colour tone, 2 black and white, 3 warm tone, 4 custom) and
// its shown name. Generated as one class.
#pragma once

#include "qmk/presentation/color/MonochroToneDataPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKMonochroToneDataViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKMonochroToneDataViewModel, view_model::MonochroToneDataPresentationModel)
    QMK_VM_NUMBER(int32_t, id, Id, Both)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
