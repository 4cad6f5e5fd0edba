#include "qmk/model/LayoutInfo.h"

namespace qmk::model {

std::shared_ptr<LayoutInfo> LayoutInfo::create() {
    return qmk::createInstance<LayoutInfo, LayoutInfoBase>();
}

} // namespace qmk::model
