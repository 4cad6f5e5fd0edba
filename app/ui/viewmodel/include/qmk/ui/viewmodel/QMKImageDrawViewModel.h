// The class the bridge makes for an image item.
#pragma once

#include "qmk/ui/viewmodel/QMKImageDrawViewModelBase.h"

namespace qmk::ui {

class QMKImageDrawViewModel : public QMKImageDrawViewModelBase {};

} // namespace qmk::ui
