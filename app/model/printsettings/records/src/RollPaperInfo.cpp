/*
 * Creates roll paper records, either blank or copied from another.
 */
#include "qmk/printsettings/RollPaperInfo.h"

namespace qmk::model {

std::shared_ptr<RollPaperInfo> RollPaperInfo::create() {
    return createInstance<RollPaperInfo, RollPaperInfoBase>();
}

std::shared_ptr<RollPaperInfo> RollPaperInfo::create(const RollPaperInfo& source) {
    auto info = create();
    // The fields are copied one by one, so a new field needs a line here.
    info->setId(source.getId());
    info->setName(source.getName());
    info->setWidth_100mm(source.getWidth_100mm());
    return info;
}

} // namespace qmk::model
