// MQTViewInfoUtils on the installed display.
#include "qmk/common/MQTViewInfoUtils.h"

#include "InstalledServices.h"

namespace qmk::common {

double MQTViewInfoUtils::getScrollerWidth() {
    return installedDisplay().scrollerWidth();
}

} // namespace qmk::common
