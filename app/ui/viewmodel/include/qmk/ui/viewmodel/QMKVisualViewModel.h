// The base of the view models of visual presentation models.
#pragma once

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"

namespace qmk::ui {

class QMKVisualViewModel : public QMKObjectViewModel {};

} // namespace qmk::ui
