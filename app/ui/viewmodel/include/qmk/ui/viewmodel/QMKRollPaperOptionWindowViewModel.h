// The roll paper option window as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModelBase.h"

namespace qmk::ui {

class QMKRollPaperOptionWindowViewModel : public QMKRollPaperOptionWindowViewModelBase {};

} // namespace qmk::ui
