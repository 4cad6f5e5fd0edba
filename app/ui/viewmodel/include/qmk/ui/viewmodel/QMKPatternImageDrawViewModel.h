// The class the bridge makes for an image of the pattern print sheet.
#pragma once

#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModelBase.h"

namespace qmk::ui {

class QMKPatternImageDrawViewModel : public QMKPatternImageDrawViewModelBase {};

} // namespace qmk::ui
