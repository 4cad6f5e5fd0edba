// The preferences' other-settings page controller.
#pragma once

#include "qmk/ui/shell/QMKOtherSettingsInfoViewControllerBase.h"

namespace qmk::ui {

class QMKOtherSettingsInfoViewController : public QMKOtherSettingsInfoViewControllerBase {};

} // namespace qmk::ui
