/*
 * Creates the entries of the layout editing list, blank or filled in. The existing flag later
 * decides whether RegisteredLayoutSettingList renames a stored layout or registers the current one
 * anew.
 */
#include "qmk/layout/RegisterLayoutItem.h"

namespace qmk::model {

std::shared_ptr<RegisterLayoutItem> RegisterLayoutItem::create() {
    return qmk::createInstance<RegisterLayoutItem>();
}

std::shared_ptr<RegisterLayoutItem> RegisterLayoutItem::create(const std::string& layoutID,
                                                               const std::string& name,
                                                               bool isExistingRegisterLayout) {
    auto item = qmk::createInstance<RegisterLayoutItem>();
    item->setForSelfLayoutID(layoutID);
    item->setForSelfName(name);
    item->setForSelfIsExistingRegisterLayout(isExistingRegisterLayout);
    return item;
}

} // namespace qmk::model
