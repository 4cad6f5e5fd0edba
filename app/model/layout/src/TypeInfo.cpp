#include "qmk/layout/TypeInfo.h"

namespace qmk::model {

std::shared_ptr<TypeInfo> TypeInfo::create() {
    return qmk::createInstance<TypeInfo>();
}

std::shared_ptr<TypeInfo> TypeInfo::create(TypeID id, const std::string& name) {
    auto info = create();
    info->setTypeID(id);
    info->setName(name);
    return info;
}

} // namespace qmk::model
