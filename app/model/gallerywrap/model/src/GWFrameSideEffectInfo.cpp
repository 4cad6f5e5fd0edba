/*
 * Creates the entries of the side effect list, either blank or filled with type, name and colour.
 */
#include "qmk/gallerywrap/GWFrameSideEffectInfo.h"

#include "qmk/common/RgbaColor.h"

namespace qmk::model {

std::shared_ptr<GWFrameSideEffectInfo> GWFrameSideEffectInfo::create() {
    return qmk::createInstance<GWFrameSideEffectInfo, GWFrameSideEffectInfoBase>();
}

std::shared_ptr<GWFrameSideEffectInfo> GWFrameSideEffectInfo::create(GWFrameSideEffectType type,
                                                                     const std::string& name,
                                                                     const RgbaColor& color) {
    auto info = create();
    info->setType(type);
    info->setName(name);
    // The entry gets a colour object of its own, so the caller's reference need not outlive this
    // call.
    info->setColor(RgbaColor::create(color));
    return info;
}

} // namespace qmk::model
