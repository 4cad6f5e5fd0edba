#include "qmk/layout/RegisteredLayoutSettingList.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/RegisterLayoutItem.h"
#include "qmk/layout/RegisteredLayoutFileParser.h"
#include "qmk/layout/RegisteredLayoutIDGenerator.h"
#include "qmk/layout/RegisteredLayoutWrappers.h"
#include "qmk/userdata/UserDataPath.h"

#include <algorithm>
#include <map>

namespace qmk::model {

RegisteredLayoutSettingList::RegisteredLayoutSettingList()
    : folder_(UserDataPath::getRegisteredLayoutDirPath()) {}

std::string
RegisteredLayoutSettingList::makeLayoutSettingFilePath(const std::string& fileName) const {
    return common::FileSystemUtils::appendPathComponent(folder_, fileName);
}

bool RegisteredLayoutSettingList::loadFromFile() {
    if (folder_.empty()) {
        loaded_ = false;
        return false;
    }
    const std::string path = makeLayoutSettingFilePath(kListFileName);
    // No file yet: nothing was registered or saved, and what the list holds
    // stays what there is.
    if (!common::FileSystemUtils::isFileExist(path)) {
        return true;
    }
    RegisteredLayoutSettingListWrapper wrapper(*this);
    loaded_ = RegisteredLayoutFileParser::loadRegisteredLayoutSettingList(path, &wrapper);
    return loaded_;
}

bool RegisteredLayoutSettingList::saveToFile() {
    if (folder_.empty() || !common::FileSystemUtils::makeDirectory(folder_)) {
        return false;
    }
    RegisteredLayoutSettingListWrapper wrapper(*this);
    if (!RegisteredLayoutFileParser::writeRegisteredLayoutSettingList(
            makeLayoutSettingFilePath(kListFileName), &wrapper)) {
        return false;
    }
    loaded_ = true;
    return true;
}

void RegisteredLayoutSettingList::removeLayout(const std::string& id) {
    for (auto it = settings_.begin(); it != settings_.end(); ++it) {
        if (*it && (*it)->getLayoutID() == id) {
            const std::string fileName = (*it)->getFileName();
            settings_.erase(it);
            // The entry's own file: its identifier may name another layout's.
            if (!folder_.empty() && common::FileSystemUtils::isPlainFileName(fileName)) {
                common::FileSystemUtils::deleteFile(makeLayoutSettingFilePath(fileName));
            }
            return;
        }
    }
}

void RegisteredLayoutSettingList::cleanupLayoutSettings(
    const std::vector<std::shared_ptr<RegisterLayoutItem>>& items) {
    std::vector<std::string> gone;
    for (const auto& s : settings_) {
        const bool named = std::any_of(items.begin(), items.end(), [&](const auto& item) {
            return item && s && item->getLayoutID() == s->getLayoutID();
        });
        if (s && !named) {
            gone.push_back(s->getLayoutID());
        }
    }
    for (const auto& id : gone) {
        removeLayout(id);
    }
}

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

bool RegisteredLayoutSettingList::loadLayoutSettingFromFile(RegisteredLayoutSetting& setting,
                                                            const std::string& folder) const {
    return setting.loadFromFile(folder);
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
    cleanupLayoutSettings(items);
    std::map<std::string, std::shared_ptr<RegisteredLayoutSetting>> byID;
    for (const auto& s : settings_) {
        if (s) {
            byID.emplace(s->getLayoutID(), s);
        }
    }
    Settings kept;
    std::string newID;
    for (const auto& item : items) {
        if (!item) {
            continue;
        }
        if (item->getIsExistingRegisterLayout()) {
            if (auto found = byID.find(item->getLayoutID()); found != byID.end()) {
                found->second->setName(item->getName());
                kept.push_back(found->second);
            }
            continue;
        }
        auto s = RegisteredLayoutSetting::create(paperSizeID, isBorderless, isRollFit, category,
                                                 layout.getPaperOrient(),
                                                 layout.createRegisteredPageSetting());
        const std::string id = ids.generateID();
        s->setLayoutID(id);
        s->setFileName(id);
        s->setName(item->getName());
        if (s->saveToFile(folder_)) {
            kept.push_back(s);
            newID = id;
        }
    }
    settings_ = std::move(kept);
    saveToFile();
    return newID;
}

} // namespace qmk::model
