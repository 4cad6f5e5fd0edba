// The class the bridge makes for a line of the preview page.
#pragma once

#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModelBase.h"

namespace qmk::ui {

class QMKPreviewLineDrawViewModel : public QMKPreviewLineDrawViewModelBase {};

} // namespace qmk::ui
