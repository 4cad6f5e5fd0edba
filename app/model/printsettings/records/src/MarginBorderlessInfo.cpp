/*
 * Creates margin records, either blank or filled with a name and a level.
 */
#include "qmk/printsettings/MarginBorderlessInfo.h"

namespace qmk::model {

std::shared_ptr<MarginBorderlessInfo> MarginBorderlessInfo::create() {
    return createInstance<MarginBorderlessInfo, MarginBorderlessInfoBase>();
}

std::shared_ptr<MarginBorderlessInfo> MarginBorderlessInfo::create(const std::string& name,
                                                                   MarginBorderlessLevel level) {
    auto info = create();
    info->setName(name);
    // The level itself serves as the record's id.
    info->setId(level);
    return info;
}

} // namespace qmk::model
