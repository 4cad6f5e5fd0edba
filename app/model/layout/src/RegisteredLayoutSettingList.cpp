#include "qmk/layout/RegisteredLayoutSettingList.h"

#include "RegisterLayoutItem.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/RegisteredLayoutIDGenerator.h"

namespace qmk::model {

RegisteredLayoutSettingList::Types
RegisteredLayoutSettingList::getRegisteredLayoutTypeInfos() const {
    Types types;
    for (const auto& s : settings_) {
        types.push_back(LayoutTypeInfo::createUserSettingLayout(s->getLayoutID(), s->getName()));
    }
    return types;
}

RegisteredLayoutSettingList::Types
RegisteredLayoutSettingList::getRegisteredLayoutTypeInfos(TypeID category,
                                                          bool isBorderless) const {
    return createFilteredCustomLayoutTypes(category, isBorderless, {});
}

RegisteredLayoutSettingList::Types
RegisteredLayoutSettingList::createFilteredCustomLayoutTypes(TypeID category, bool isBorderless,
                                                             const Types& current) const {
    Types types;
    for (const auto& s : settings_) {
        if (s->getLayoutCategory() != category || s->getIsBorderless() != isBorderless) {
            continue;
        }
        std::shared_ptr<LayoutTypeInfo> kept;
        for (const auto& t : current) {
            if (t && t->getLayoutID() == s->getLayoutID()) {
                kept = t;
                break;
            }
        }
        types.push_back(
            kept ? kept : LayoutTypeInfo::createUserSettingLayout(s->getLayoutID(), s->getName()));
    }
    return types;
}

RegisteredLayoutSettingList::Settings
RegisteredLayoutSettingList::getRegisteredLayoutSettings(TypeID category, bool borderless) const {
    Settings result;
    for (const auto& s : settings_) {
        if (s && s->getLayoutCategory() == category && s->getIsBorderless() == borderless) {
            result.push_back(s);
        }
    }
    return result;
}

bool RegisteredLayoutSettingList::loadLayoutSettingFromFile(RegisteredLayoutSetting&,
                                                            const std::string&) const {
    return true;
}

std::shared_ptr<RegisteredLayoutSetting>
RegisteredLayoutSettingList::layoutAtID(const std::string& id) const {
    for (const auto& s : settings_) {
        if (s->getLayoutID() == id) {
            return s;
        }
    }
    return nullptr;
}

bool RegisteredLayoutSettingList::getLayoutSetting(const std::string& id, std::string* paperSizeID,
                                                   bool* isRollFit, TypeID* category) const {
    auto s = layoutAtID(id);
    if (!s) {
        return false;
    }
    if (paperSizeID) {
        *paperSizeID = s->getPaperSizeID();
    }
    if (isRollFit) {
        *isRollFit = s->getIsRollFit();
    }
    if (category) {
        *category = s->getLayoutCategory();
    }
    return true;
}

std::string RegisteredLayoutSettingList::updateRegisteredLayoutSettings(
    RegisteredLayoutIDGenerator& ids, const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
    const LayoutInfo& layout, TypeID category, const std::string& paperSizeID, bool isBorderless,
    bool isRollFit, const IRotate90AngleCalculator&, const IImageRootAccessor&) {
    Settings kept;
    std::string newID;
    for (const auto& item : items) {
        if (!item) {
            continue;
        }
        if (item->getIsExistingRegisterLayout()) {
            if (auto s = layoutAtID(item->getLayoutID())) {
                s->setName(item->getName());
                kept.push_back(s);
            }
            continue;
        }
        auto s = RegisteredLayoutSetting::create(paperSizeID, isBorderless, isRollFit, category,
                                                 layout.getPaperOrient(),
                                                 layout.createRegisteredPageSetting());
        newID = ids.generate();
        s->setLayoutID(newID);
        s->setName(item->getName());
        kept.push_back(s);
    }
    settings_ = std::move(kept);
    return newID;
}

} // namespace qmk::model
