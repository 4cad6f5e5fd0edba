/*
 * Creates thickness entries, which GWFrameThickness fills from its table at start-up.
 */
#include "qmk/gallerywrap/GWFrameThicknessInfo.h"

namespace qmk::model {

std::shared_ptr<GWFrameThicknessInfo> GWFrameThicknessInfo::create() {
    return qmk::createInstance<GWFrameThicknessInfo, GWFrameThicknessInfoBase>();
}

} // namespace qmk::model
