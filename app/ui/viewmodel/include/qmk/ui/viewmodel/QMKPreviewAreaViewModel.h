// The class the bridge makes for the preview.
#pragma once

#include "qmk/ui/viewmodel/QMKPreviewAreaViewModelBase.h"

namespace qmk::ui {

class QMKPreviewAreaViewModel : public QMKPreviewAreaViewModelBase {};

} // namespace qmk::ui
