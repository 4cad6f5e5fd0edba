// One tone-curve channel of the colour adjustment panel: its channel number
// (0 RGB, 1 red, 2 green, 3 blue, 4 gray), its shown name, its anchors as
// point view models and the anchor selected in it. Generated as one class.
#pragma once

#include "qmk/presentation/color/ToneCurveChannelPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPointViewModel;

class QMKToneCurveChannelViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKToneCurveChannelViewModel, view_model::ToneCurveChannelPresentationModel)
    QMK_VM_NUMBER(int32_t, id, Id, Both)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPointViewModel, anchors, Anchors, Both)
    QMK_VM_NUMBER(int32_t, selectedIndex, SelectedIndex, Both)
    QMK_VM_DESCRIPTION(name)
};

} // namespace qmk::ui
