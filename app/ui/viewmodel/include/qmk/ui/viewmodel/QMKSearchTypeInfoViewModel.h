// A search type as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModelBase.h"

namespace qmk::ui {

class QMKSearchTypeInfoViewModel : public QMKSearchTypeInfoViewModelBase {};

} // namespace qmk::ui
