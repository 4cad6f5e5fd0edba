/*
 * Holds the registered layouts in memory and keeps them in step with one list file and one file
 * per layout in the same folder. Loading reads the list, or rebuilds it from the layout files when
 * the list was unreadable and put aside. An update drops layouts that are no longer named, renames
 * the rest, writes files for new ones and saves the list last. Lookups and filters work on the
 * entries in memory, which are shared with callers rather than copied.
 */
#include "qmk/layout/RegisteredLayoutSettingList.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/RegisterLayoutItem.h"
#include "qmk/layout/RegisteredLayoutFileParser.h"
#include "qmk/layout/RegisteredLayoutIDGenerator.h"
#include "qmk/layout/RegisteredLayoutWrappers.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/userdata/UserDataPath.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace qmk::model {

// An empty folder path makes loading and saving fail and keeps removal from touching the disk.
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
        // Success, although loaded_ is not set by this path.
        return true;
    }
    RegisteredLayoutSettingListWrapper wrapper(*this);
    loaded_ = RegisteredLayoutFileParser::loadRegisteredLayoutSettingList(path, &wrapper);
    // A list that does not read was kept aside: the layouts are listed again
    // from their own files beside it, so that neither they nor the
    // favourites that name them are lost, and the user is told.
    if (!loaded_ && !common::FileSystemUtils::isFileExist(path)) {
        unreadable_.list = true;
        rebuildFromLayoutFiles();
        // Writes a fresh list, so that the next start reads it instead of rebuilding again. The
        // rebuilt entries are in use whether or not this save succeeds.
        saveToFile();
        loaded_ = true;
    }
    return loaded_;
}

void RegisteredLayoutSettingList::rebuildFromLayoutFiles() {
    std::vector<std::string> names;
    for (const auto& name : common::FileSystemUtils::getFilesInDir(folder_)) {
        constexpr std::string_view kPrefix = "RegisteredLayout_";
        constexpr std::string_view kSuffix = ".xml";
        // The size test asks for at least one character between prefix and ending:
        // RegisteredLayout_.xml has exactly 21 characters, 17 and 4, and is skipped.
        if (name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
            name.ends_with(kSuffix) && common::FileSystemUtils::isPlainFileName(name)) {
            names.push_back(name);
        }
    }
    // The names hold the time of registration: their order is the list's.
    std::sort(names.begin(), names.end());
    Settings rebuilt;
    for (const auto& name : names) {
        // The file name stands in for the values not yet known; a successful read replaces the
        // whole setting with what the file holds.
        auto setting = RegisteredLayoutSetting::create(name, name, "", false, false, name, 0);
        // A file that does not read is left out of the list but stays in the folder.
        if (setting->loadFromFile(folder_)) {
            if (setting->getLayoutID().empty()) {
                // Lookups go by ID, so an entry needs one. Generated IDs equal the file name,
                // which makes it the matching substitute.
                setting->setLayoutID(name);
            }
            rebuilt.push_back(std::move(setting));
        }
    }
    // Replaced in one step at the end, so the old entries stay until the scan is complete.
    settings_ = std::move(rebuilt);
}

// Takes one layout out of use while preserving its file under another name. The file is moved
// first, then the name is noted for the user, then the entry goes; removing the entry earlier
// would delete the file. A layout already loaded counts as readable, because loadFromFile does not
// read it a second time.
void RegisteredLayoutSettingList::keepAsideUnreadableLayout(const std::string& id) {
    const auto setting = layoutAtID(id);
    // A layout whose file reads stays.
    if (!setting || setting->loadFromFile(folder_)) {
        return;
    }
    const std::string fileName = setting->getFileName();
    if (!folder_.empty() && common::FileSystemUtils::isPlainFileName(fileName)) {
        platform::AtomicFile::keepAside(makeLayoutSettingFilePath(fileName));
    }
    unreadable_.layoutNames.push_back(setting->getName());
    // Its file is aside: the removal deletes nothing.
    removeLayout(id);
    saveToFile();
}

// Writes only the list; the pages of a layout are written by its own saveToFile. The folder is
// created if needed.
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

// Removes the first entry with this ID and its file. The list file is not rewritten here, so the
// caller has to save afterwards.
void RegisteredLayoutSettingList::removeLayout(const std::string& id) {
    for (auto it = settings_.begin(); it != settings_.end(); ++it) {
        if (*it && (*it)->getLayoutID() == id) {
            // Copied before the erase, which may release the last reference to the entry.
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
    // The IDs are collected first because removeLayout erases from settings_, which would
    // invalidate the loop over it.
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
    // With no current types to reuse, new objects are made for all matches.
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
        // Reuses the caller's object for the same ID, so that comparisons by pointer still hold
        // after an update.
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

// Outputs may be null, and are left untouched when the ID is unknown.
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

// Makes the stored layouts match the edited items. With A and B stored and the items B and a new
// C, A and its file are removed, B takes the item's name, C is written from the current layout,
// and C's ID is returned. The result is empty when nothing new was stored; with several new items
// it is the ID of the last one written.
std::string RegisteredLayoutSettingList::updateRegisteredLayoutSettings(
    RegisteredLayoutIDGenerator& ids, const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
    const LayoutInfo& layout, TypeID category, const std::string& paperSizeID, bool isBorderless,
    bool isRollFit, const IRotate90AngleCalculator&, const IImageRootAccessor&, bool* written) {
    cleanupLayoutSettings(items);
    bool allWritten = true;
    std::vector<std::string> newFiles;
    // With a repeated ID, emplace keeps the first entry, as layoutAtID does.
    std::map<std::string, std::shared_ptr<RegisteredLayoutSetting>> byID;
    for (const auto& s : settings_) {
        if (s) {
            byID.emplace(s->getLayoutID(), s);
        }
    }
    // Filled in the order of the items, so the user's order becomes the order of the list.
    Settings kept;
    std::string newID;
    for (const auto& item : items) {
        if (!item) {
            continue;
        }
        if (item->getIsExistingRegisterLayout()) {
            // An item marked as existing whose entry is gone is passed over, not created again.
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
        // ID and file name are the same string, ending included.
        s->setFileName(id);
        s->setName(item->getName());
        if (s->saveToFile(folder_)) {
            kept.push_back(s);
            newFiles.push_back(s->getFileName());
            newID = id;
        } else {
            // Nothing of a file written in part stays behind.
            common::FileSystemUtils::deleteFile(makeLayoutSettingFilePath(id));
            allWritten = false;
        }
    }
    // Must come before the save, which writes what settings_ holds.
    settings_ = std::move(kept);
    if (!saveToFile()) {
        // Without a saved list the new files would be unlisted, so the new entries and their files
        // are withdrawn. Renames, order and removals stay as they are in memory.
        std::erase_if(settings_, [&newFiles](const auto& s) {
            return std::find(newFiles.begin(), newFiles.end(), s->getFileName()) != newFiles.end();
        });
        for (const auto& fileName : newFiles) {
            common::FileSystemUtils::deleteFile(makeLayoutSettingFilePath(fileName));
        }
        // The layout it named has just been withdrawn.
        newID.clear();
        allWritten = false;
    }
    // False if a single new layout or the list could not be written, even when other layouts were.
    if (written != nullptr) {
        *written = allWritten;
    }
    return newID;
}

} // namespace qmk::model
