// The base of the view models of areas, panels and the other parts of a window.
#pragma once

#include "qmk/ui/viewmodel/QMKVisualViewModel.h"

namespace qmk::ui {

class QMKViewViewModel : public QMKVisualViewModel {};

} // namespace qmk::ui
