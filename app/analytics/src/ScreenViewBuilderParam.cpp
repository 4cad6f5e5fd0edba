/*
 * Fills a screen-view record with the screen's name, touching no other field.
 */
#include "qmk/analytics/ScreenViewBuilderParam.h"

namespace qmk::common {

void ScreenViewBuilderParam::create(const std::string& screenName_) {
    screenName = screenName_;
}

} // namespace qmk::common
