/*
 * Keeps the registered layouts that fit the current category and borderless state as a list of
 * type objects, on top of the full RegisteredLayoutSettingList. initializeAtStartup has to supply
 * that list first; until then updates do nothing and lookups through the list report failure.
 * Updates go to the full list, and the filtered types are then derived from it again.
 */
#include "qmk/layout/RegisterLayoutInfo.h"

#include "qmk/layout/RegisteredLayoutSettingList.h"

namespace qmk::model {

std::shared_ptr<RegisterLayoutInfo> RegisterLayoutInfo::create() {
    return qmk::createInstance<RegisterLayoutInfo, RegisterLayoutInfoBase>();
}

void RegisterLayoutInfo::initializeAtStartup(std::shared_ptr<RegisteredLayoutSettingList> list,
                                             TypeID category, bool isBorderless) {
    list_ = std::move(list);
    updpateRegisteredLayoutInfo(category, isBorderless);
}

void RegisterLayoutInfo::updpateRegisteredLayoutInfo(TypeID category, bool isBorderless) {
    if (list_) {
        // Builds new type objects throughout, so pointers taken from the previous types no longer
        // match by identity.
        setRegisteredCustomLayoutTypes(list_->getRegisteredLayoutTypeInfos(category, isBorderless));
    }
}

std::shared_ptr<LayoutTypeInfo> RegisterLayoutInfo::updateRegisteredLayouts(
    RegisteredLayoutIDGenerator& ids, const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
    const LayoutInfo& layout, TypeID category, const std::string& paperSizeID, bool isBorderless,
    bool isRollFit, const IRotate90AngleCalculator& rotation, const IImageRootAccessor& images,
    bool* written) {
    // Without a list, written is left as the caller set it.
    if (!list_) {
        return nullptr;
    }
    const std::string newID =
        list_->updateRegisteredLayoutSettings(ids, items, layout, category, paperSizeID,
                                              isBorderless, isRollFit, rotation, images, written);
    // The current types are passed in so that layouts still present keep their type object.
    // getLayoutTypeIndex compares pointers and would otherwise lose a selection held by the
    // caller.
    setRegisteredCustomLayoutTypes(list_->createFilteredCustomLayoutTypes(
        category, isBorderless, m_RegisteredCustomLayoutTypes));
    // Empty when no new layout was stored; the update alone may still have succeeded.
    return newID.empty() ? nullptr : getLayoutTypeInfoByID(newID);
}

std::shared_ptr<LayoutTypeInfo>
RegisterLayoutInfo::getLayoutTypeInfoByID(const std::string& id) const {
    for (const auto& t : m_RegisteredCustomLayoutTypes) {
        if (t && t->getLayoutID() == id) {
            return t;
        }
    }
    return nullptr;
}

size_t RegisterLayoutInfo::getLayoutTypeIndex(const std::shared_ptr<LayoutTypeInfo>& type,
                                              bool* found) const {
    // Compares by identity, not by layout ID.
    for (size_t i = 0; i < m_RegisteredCustomLayoutTypes.size(); ++i) {
        if (m_RegisteredCustomLayoutTypes[i] == type) {
            if (found) {
                *found = true;
            }
            return i;
        }
    }
    if (found) {
        *found = false;
    }
    // Zero is also a valid index, so only found tells a miss from the first entry.
    return 0;
}

bool RegisterLayoutInfo::getLayoutSetting(const std::string& id, std::string* paperSizeID,
                                          bool* isRollFit, TypeID* category) const {
    return list_ && list_->getLayoutSetting(id, paperSizeID, isRollFit, category);
}

std::shared_ptr<LayoutTypeInfo> RegisterLayoutInfo::getLayoutTypeInfo(const std::string& id,
                                                                      std::string* paperSizeID,
                                                                      bool* isRollFit,
                                                                      TypeID* category) const {
    // The full list is searched here but only the filtered types below. For a layout of another
    // category the outputs are filled and the result is still null.
    if (!list_ || !list_->getLayoutSetting(id, paperSizeID, isRollFit, category)) {
        return nullptr;
    }
    return getLayoutTypeInfoByID(id);
}

std::shared_ptr<RegisteredLayoutSetting>
RegisterLayoutInfo::getRegisteredLayoutSetting(const std::string& id) const {
    return list_ ? list_->layoutAtID(id) : nullptr;
}

} // namespace qmk::model
