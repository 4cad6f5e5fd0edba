#include "qmk/userdata/Favorite.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/layout/Memento.h"
#include "qmk/layoutgen/TextValidator.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/userdata/FavoriteSerializer.h"
#include "qmk/userdata/UserDataPath.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>

namespace qmk::model {

using common::FileSystemUtils;
using favorite::FavoriteInfoData;

namespace {

// The version this program writes into favourite records and the list.
constexpr const char* kFavoriteRecordVersion = "1.3.6";

// Set once the collaborating application's favourite became the start-up
// favourite.
bool collabCollaborationStartup = false;

std::string printerDefaultName() {
    return ResourceManager::getString("IDS_MAIN_MYSETTINGS_DEFAULT");
}

std::string customName() {
    return ResourceManager::getString("IDS_MAIN_MYSETTINGS_CUSTOM");
}

std::shared_ptr<FavoriteInfo> createCustomFavoriteInfo() {
    return FavoriteInfo::create(FavoriteTypeCustom, customName(),
                                UserDataPath::getFavoriteCustomFileName(), nullptr);
}

std::shared_ptr<FavoriteInfo> createRelationFavoriteInfo() {
    return FavoriteInfo::create(
        FavoriteTypeRelation, "",
        FileSystemUtils::appendPathComponent(UserDataPath::getFavoriteRelationDirName(),
                                             UserDataPath::getFavoriteRelationFileName()),
        nullptr);
}

// A kept-aside file ("<file>.unreadable-<time>") is the user's to recover,
// never a stray.
bool isKeptAsideFavoriteFile(const std::string& name) {
    return name.find(".unreadable-") != std::string::npos;
}

bool makeFavoriteDir() {
    const std::string folder = UserDataPath::getFavoriteDirPath();
    return !folder.empty() && FileSystemUtils::makeDirectory(folder);
}

void eraseFavorite(FavoriteInfoList& list, const std::shared_ptr<FavoriteInfo>& favorite) {
    const auto it = std::find(list.begin(), list.end(), favorite);
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace

std::shared_ptr<Favorite> Favorite::create() {
    return qmk::createInstance<Favorite, FavoriteBase>();
}

// ---- queries

bool Favorite::checkMaxNumOfFavorites(const FavoriteInfoList& favorites) const {
    const auto registered =
        std::count_if(favorites.begin(), favorites.end(), [](const auto& favorite) {
            return favorite && favorite->isRegisteredFavorite();
        });
    return static_cast<size_t>(registered) < kMaxNumOfFavorites;
}

bool Favorite::checkFavoriteNameDuplication(const std::string& name) const {
    const auto& favorites = getFavorites();
    return std::none_of(favorites.begin(), favorites.end(), [&name](const auto& favorite) {
        return favorite->isRegisteredFavorite() && favorite->getName() == name;
    });
}

bool Favorite::isNecessaryToAcquireImages(const FavoriteInfo& favorite) const {
    if (favorite.isPrinterDefaultFavorite()) {
        return serializables_.isNecessaryToAcquireImages(nullptr);
    }
    FavoriteInfoData data;
    if (!FavoriteInfo::loadFromFile(favorite, data)) {
        return false;
    }
    return serializables_.isNecessaryToAcquireImages(&data);
}

bool Favorite::checkIsValidFavoriteName(const std::string& name, std::string& trimmed) const {
    return TextValidator::checkIsValidText(name, trimmed);
}

bool Favorite::isCurrentFavoritePrinterDefault() const {
    const auto current = getCurrentFavorite();
    return current && current->isPrinterDefaultFavorite();
}

bool Favorite::isCurrentFavoriteRelation() const {
    const auto current = getCurrentFavorite();
    return current && current->isRelationFavorite();
}

bool Favorite::isCollabCollaborationStartup() {
    return collabCollaborationStartup;
}

std::shared_ptr<FavoriteInfo> Favorite::findFavorite(FavoriteTypeID type,
                                                     const std::string& fileName) const {
    for (const auto& favorite : getFavorites()) {
        if (favorite->getTypeId() != type) {
            continue;
        }
        // One of a kind, except the registered favourites.
        if (type != FavoriteTypeRegistered || favorite->getFileName() == fileName) {
            return favorite;
        }
    }
    return nullptr;
}

std::shared_ptr<FavoriteInfo> Favorite::getFavoriteInfo(const std::string& fileName) const {
    for (const auto& favorite : getFavorites()) {
        if (favorite->getFileName() == fileName) {
            return favorite;
        }
    }
    return nullptr;
}

std::shared_ptr<FavoriteInfo> Favorite::printerDefaultFavorite() const {
    return findFavorite(FavoriteTypePrinterDefault, "");
}

std::shared_ptr<FavoriteInfo> Favorite::customFavorite() const {
    return findFavorite(FavoriteTypeCustom, "");
}

// ---- start-up

void Favorite::initializeAtStartup(const std::vector<IFavoriteDataSerializable*>& models) {
    changing_ = true;
    started_ = true;
    serializables_.setModels(models);
    initFavorites();
}

void Favorite::initFavorites() {
    const std::string listPath = UserDataPath::getFavoritesFilePath();
    favorite::FavoritesData data;
    const bool listRead =
        FavoriteSerializer::loadFromFavoritesFile(listPath, data) == MQTResult::Success;
    if (!listRead && FileSystemUtils::isFileExist(listPath)) {
        // The list may name favourites this run cannot see; its files stay.
        if (std::string kept = platform::AtomicFile::keepAside(listPath); !kept.empty()) {
            unreadable_.keptListPaths.push_back(std::move(kept));
        }
        listUnreadable_ = true;
    }
    if (!listRead) {
        data = favorite::FavoritesData();
    }

    FavoriteInfoList list;
    list.push_back(
        FavoriteInfo::create(FavoriteTypePrinterDefault, printerDefaultName(), "", nullptr));
    if (FileSystemUtils::isFileExist(UserDataPath::getFavoriteRelationFilePath())) {
        list.push_back(createRelationFavoriteInfo());
    }
    bool haveCustom = false;
    // The hand-off file is never a registered favourite's.
    std::set<std::string> fileNames = {createRelationFavoriteInfo()->getFileName()};
    for (const auto& entry : data.favorites) {
        if (entry.fileName == UserDataPath::getFavoriteCustomFileName()) {
            if (!haveCustom) {
                list.push_back(createCustomFavoriteInfo());
                haveCustom = true;
            }
        } else if (fileNames.insert(entry.fileName).second) {
            list.push_back(
                FavoriteInfo::create(FavoriteTypeRegistered, entry.name, entry.fileName, nullptr));
        }
    }
    setFavorites(list);
    setCurrentFavorite(decideCurrentFavorite(data));

    if (listRead && isCurrentFavoritePrinterDefault() && data.currentPrinter.isValid()) {
        defaultCurrentPrinter_ = std::make_shared<favorite::PrinterInfoData>(data.currentPrinter);
    }
    if (!data.currentFavorite.empty()) {
        previousCurrent_ = getFavoriteInfo(data.currentFavorite);
    }
}

// A favourite whose settings do not load leaves the list for this run; its
// file, when there is one, is kept aside rather than lost.
bool Favorite::loadOrDrop(const std::shared_ptr<FavoriteInfo>& favorite) {
    if (!favorite) {
        return false;
    }
    if (favorite->loadFromFile()) {
        return true;
    }
    removeFavoriteByTypeAndFileName(favorite->getTypeId(), favorite->getFileName());
    if (favorite->needsToSaveFile()) {
        keepAside(*favorite);
    }
    return false;
}

void Favorite::keepAside(const FavoriteInfo& favorite) const {
    const std::string path = favorite.getDataFilePath();
    if (path.empty() || platform::AtomicFile::keepAside(path).empty()) {
        return;
    }
    // The name the user knows it by; the custom entry's is the list's
    // "Custom", and the collaborating application's hand-off has only its file.
    std::string name = favorite.getName();
    if (name.empty()) {
        name = favorite.getFileName();
    }
    unreadable_.names.push_back(std::move(name));
}

UnreadableFavorites Favorite::takeUnreadableFavorites() {
    UnreadableFavorites taken;
    std::swap(taken, unreadable_);
    return taken;
}

std::shared_ptr<FavoriteInfo> Favorite::decideCurrentFavorite(const favorite::FavoritesData& data) {
    if (const auto relation = findFavorite(FavoriteTypeRelation, ""); loadOrDrop(relation)) {
        collabCollaborationStartup = true;
        return relation;
    }
    if (const auto custom = customFavorite(); loadOrDrop(custom)) {
        return custom;
    }
    if (!data.currentFavorite.empty()) {
        if (const auto named = getFavoriteInfo(data.currentFavorite); loadOrDrop(named)) {
            return named;
        }
    }
    return printerDefaultFavorite();
}

bool Favorite::changeCurrentToPrevCurrent() {
    if (!previousCurrent_ || !previousCurrent_->loadFromFile()) {
        return false;
    }
    setCurrentFavorite(previousCurrent_);
    return true;
}

void Favorite::changeCurrentToPrinterDefault(bool force) {
    if (!force && changing_) {
        return;
    }
    setCurrentFavorite(printerDefaultFavorite());
}

MQTResult Favorite::applyCurrentFavoriteToAllSerializables() {
    const auto current = getCurrentFavorite();
    if (!current) {
        return MQTResult::FavoriteNotApplied;
    }
    if (current->isPrinterDefaultFavorite()) {
        serializables_.deserializeToDefault();
        return MQTResult::Success;
    }
    const FavoriteInfoData* data = current->favoriteInfoData();
    if (data == nullptr) {
        return MQTResult::FavoriteNotApplied;
    }
    const MQTResult result = serializables_.deserialize(*data, nullptr);
    // Working settings that cannot be applied (their printer or a layout
    // they name is gone) are dropped by the fall-back that follows, and the
    // quit would delete their file: it is kept aside first, never lost. The
    // file reads, so nothing is told as unreadable.
    if (result != MQTResult::Success && result != MQTResult::FavoriteSubstituted &&
        current->isCustomFavorite() && !current->getDataFilePath().empty()) {
        platform::AtomicFile::keepAside(current->getDataFilePath());
    }
    return result;
}

void Favorite::postProcessingOfInitializeAtStartup() {
    if (const auto current = getCurrentFavorite()) {
        current->clearFavoriteInfoData();
        FavoriteInfoList list = getFavorites();
        std::erase_if(list, [&current](const auto& favorite) {
            return favorite != current &&
                   (favorite->isRelationFavorite() || favorite->isCustomFavorite());
        });
        setFavorites(list);
    }
    previousCurrent_.reset();
    defaultCurrentPrinter_.reset();
    applying_ = getCurrentFavorite();
    changing_ = false;
}

// ---- choosing a favourite

MQTResult Favorite::changeCurrentFavorite(FavoriteTypeID type, const std::string& fileName) {
    if (changing_) {
        return MQTResult::Success;
    }
    changing_ = true;
    const auto entry = findFavorite(type, fileName);
    const MQTResult result =
        entry ? setCurrentAfterApplyFavorite(entry) : MQTResult::FavoriteNotApplied;
    finishCurrentChange(result);
    changing_ = false;
    return result;
}

MQTResult Favorite::setCurrentAfterApplyFavorite(const std::shared_ptr<FavoriteInfo>& favorite) {
    if (favorite == applying_) {
        return MQTResult::Success;
    }
    const MQTResult result = setCurrentAfterDeserializeAllSerializables(*favorite);
    if (result == MQTResult::Success || result == MQTResult::FavoriteSubstituted) {
        applying_ = favorite;
        setCurrentFavorite(favorite);
    }
    return result;
}

MQTResult Favorite::setCurrentAfterDeserializeAllSerializables(FavoriteInfo& favorite) {
    switch (favorite.getTypeId()) {
    case FavoriteTypePrinterDefault:
        serializables_.deserializeToDefault();
        return MQTResult::Success;
    case FavoriteTypeRegistered:
    case FavoriteTypeCustom:
    case FavoriteTypeRelation: {
        if (!favorite.loadFromFile()) {
            return MQTResult::FavoriteNotApplied;
        }
        const MQTResult result = serializables_.deserialize(*favorite.favoriteInfoData(), nullptr);
        favorite.clearFavoriteInfoData();
        return result;
    }
    default:
        return MQTResult::FavoriteNotApplied;
    }
}

// After an apply: adjusted settings make the custom favourite current and
// leave the stored one as it was; a failure with nothing applied before
// falls back to the printer default.
MQTResult Favorite::finishCurrentChange(MQTResult result) {
    if (result == MQTResult::FavoriteSubstituted) {
        setCurrentToNewCustom(true);
    } else if (result != MQTResult::Success) {
        if (applying_) {
            return result;
        }
        changeCurrentAndApplyToPrinterDefault();
        return result;
    }
    removeUnusedCustomFavorite();
    return result;
}

void Favorite::changeCurrentAndApplyToPrinterDefault() {
    if (const auto printerDefault = printerDefaultFavorite()) {
        setCurrentAfterApplyFavorite(printerDefault);
        removeUnusedCustomFavorite();
    }
}

void Favorite::removeUnusedCustomFavorite() {
    const auto custom = customFavorite();
    if (custom && custom != getCurrentFavorite()) {
        FavoriteInfoList list = getFavorites();
        eraseFavorite(list, custom);
        setFavorites(list);
    }
}

void Favorite::changeCurrentToCustom(bool force) {
    if (!force && (changing_ || ignoringUpdateNotifications_)) {
        return;
    }
    setCurrentToNewCustom(true);
}

// The custom favourite takes the place of the current one, which with
// keepOriginal stays listed, as a copy, just before it.
void Favorite::setCurrentToNewCustom(bool keepOriginal) {
    const auto current = getCurrentFavorite();
    if (!current || current->isCustomFavorite()) {
        return;
    }
    FavoriteInfoList list = getFavorites();
    const auto custom = std::find_if(list.begin(), list.end(), [](const auto& favorite) {
        return favorite->isCustomFavorite();
    });
    if (custom != list.end()) {
        list.erase(custom);
    }
    if (keepOriginal) {
        const auto position = std::find(list.begin(), list.end(), current);
        list.insert(position, FavoriteInfo::clone(*current));
    }
    current->setTypeId(FavoriteTypeCustom);
    current->setName(customName());
    current->setFileName(UserDataPath::getFavoriteCustomFileName());
    current->clearFavoriteInfoData();
    setFavorites(list);
    setCurrentFavorite(current);
    applying_ = current;
}

// ---- registering and removing

std::string Favorite::makeNewFavoriteFileName(const FavoriteInfoList& favorites) {
    for (;;) {
        const std::string fileName = fileNameGenerator_.generate();
        const bool used =
            std::any_of(favorites.begin(), favorites.end(), [&fileName](const auto& favorite) {
                return favorite->isRegisteredFavorite() && favorite->getFileName() == fileName;
            });
        if (!used) {
            return fileName;
        }
    }
}

MQTResult Favorite::registerCurrentSetting(const std::string& name) {
    const auto current = getCurrentFavorite();
    if (!current) {
        return MQTResult::Nothing;
    }
    const std::string fileName = makeNewFavoriteFileName(getFavorites());
    FavoriteInfoData data(name, fileName, FavoriteInfoData::TypeFavorite);
    data.version = kFavoriteRecordVersion;
    if (serializables_.serialize(data, nullptr) != MQTResult::Success) {
        return MQTResult::FavoriteNotApplied;
    }
    if (!makeFavoriteDir()) {
        return MQTResult::DiskWrite;
    }
    const auto registered = FavoriteInfo::create(FavoriteTypeRegistered, name, fileName, &data);
    if (!registered->saveToFile()) {
        // Nothing of a file written in part stays behind.
        FileSystemUtils::deleteFile(registered->getDataFilePath());
        return MQTResult::DiskWrite;
    }
    const FavoriteInfoList before = getFavorites();
    FavoriteInfoList list = before;
    if (current->isCustomFavorite()) {
        std::replace(list.begin(), list.end(), current, registered);
    } else {
        std::erase_if(list, [](const auto& favorite) { return favorite->isCustomFavorite(); });
        auto position = std::find(list.begin(), list.end(), current);
        list.insert(position == list.end() ? position : position + 1, registered);
    }
    applying_ = registered;
    setFavorites(list);
    setCurrentFavorite(registered);
    // The list goes to disk with the favourite, so that a crash before quit
    // loses neither; a list that cannot be written undoes the registration.
    if (FavoriteSerializer::saveToFavoritesFile(UserDataPath::getFavoritesFilePath(),
                                                makeFavoritesData()) != MQTResult::Success) {
        applying_ = current;
        setFavorites(before);
        setCurrentFavorite(current);
        FileSystemUtils::deleteFile(registered->getDataFilePath());
        return MQTResult::DiskWrite;
    }
    return MQTResult::Success;
}

void Favorite::removeFavoriteByTypeAndFileName(FavoriteTypeID type, const std::string& fileName) {
    if (type == FavoriteTypePrinterDefault) {
        return;
    }
    const auto entry = findFavorite(type, fileName);
    if (!entry) {
        return;
    }
    const auto current = getCurrentFavorite();
    applying_ = current;
    FavoriteInfoList list = getFavorites();
    eraseFavorite(list, entry);
    setFavorites(list);
    if (entry == current) {
        applying_.reset();
        setCurrentFavorite(nullptr);
    }
}

void Favorite::removeFavorite(FavoriteTypeID type, const std::string& fileName, bool applyDefault) {
    removeFavoriteByTypeAndFileName(type, fileName);
    if (applyDefault && !getCurrentFavorite()) {
        changeCurrentAndApplyToPrinterDefault();
    }
}

// ---- the favourites dialog

std::pair<bool, bool> Favorite::updateFavorites(const FavoriteInfoList& favorites,
                                                FavoriteInfoData* applyData, MQTResult* written) {
    bool allWritten = true;
    if (written != nullptr) {
        *written = MQTResult::Success;
    }
    if (!makeFavoriteDir()) {
        if (written != nullptr) {
            *written = MQTResult::DiskWrite;
        }
        return {false, false};
    }
    changing_ = true;
    const FavoriteInfoList old = getFavorites();
    FavoriteInfoList list;
    std::set<const FavoriteInfo*> taken;
    for (const auto& entry : favorites) {
        if (!entry) {
            continue;
        }
        const auto existing = std::find_if(old.begin(), old.end(), [&](const auto& favorite) {
            return !taken.count(favorite.get()) && *favorite == *entry;
        });
        if (existing != old.end()) {
            taken.insert(existing->get());
            list.push_back(*existing);
            continue;
        }
        const bool nameTaken = std::any_of(list.begin(), list.end(), [&](const auto& favorite) {
            return favorite->isRegisteredFavorite() && favorite->getName() == entry->getName();
        });
        if (!entry->hasValidFavoriteInfoData() || nameTaken) {
            continue;
        }
        FavoriteInfoList known = old;
        known.insert(known.end(), list.begin(), list.end());
        FavoriteInfoData data = *entry->favoriteInfoData();
        data.name = entry->getName();
        data.fileName = makeNewFavoriteFileName(known);
        data.kind = FavoriteInfoData::TypeFavorite;
        const auto added =
            FavoriteInfo::create(FavoriteTypeRegistered, data.name, data.fileName, &data);
        if (added->saveToFile()) {
            list.push_back(added);
        } else {
            // Nothing of a file written in part stays behind.
            FileSystemUtils::deleteFile(added->getDataFilePath());
            allWritten = false;
        }
    }
    std::shared_ptr<FavoriteInfo> current = getCurrentFavorite();
    if (std::find(list.begin(), list.end(), current) == list.end()) {
        current.reset();
    }

    std::shared_ptr<FavoriteInfo> newCustom;
    if (applyData != nullptr) {
        const MQTResult applied = serializables_.deserialize(*applyData, nullptr);
        bool written = false;
        if (applied == MQTResult::Success || applied == MQTResult::FavoriteSubstituted) {
            FavoriteInfoData data = *applyData;
            data.name.clear();
            data.fileName = UserDataPath::getFavoriteCustomFileName();
            data.kind = FavoriteInfoData::TypeFavorite;
            auto custom = createCustomFavoriteInfo();
            written = custom->saveToFile(data);
            if (written) {
                std::erase_if(list,
                              [](const auto& favorite) { return favorite->isCustomFavorite(); });
                list.push_back(custom);
                newCustom = custom;
                if (applyData->printHistory.result == 3) {
                    applyData->printHistory.result = 0;
                }
            } else {
                // The models took the entry's settings, the current favourite
                // no longer describes them.
                current.reset();
            }
        }
        if (!written) {
            applyData->printHistory.result = 3;
        }
    }

    const bool listChanged = list != old;
    setFavorites(list);
    bool currentChanged = true;
    if (newCustom) {
        applying_ = newCustom;
        setCurrentFavorite(newCustom);
    } else if (!current) {
        const auto printerDefault = printerDefaultFavorite();
        serializables_.deserializeToDefault();
        applying_ = printerDefault;
        setCurrentFavorite(printerDefault);
    } else {
        currentChanged = false;
    }
    allWritten = saveToFavoritesFile(false) && allWritten;
    changing_ = false;
    if (written != nullptr && !allWritten) {
        *written = MQTResult::DiskWrite;
    }
    return {listChanged, currentChanged};
}

FavoriteInfoList Favorite::cloneFavorites(bool loadData) const {
    FavoriteInfoList clones;
    for (const auto& favorite : getFavorites()) {
        auto clone = FavoriteInfo::clone(*favorite);
        if (clone->isCustomFavorite()) {
            FavoriteInfoData data;
            if (!serializeFavorite(clone.get(), data, nullptr) || !makeFavoriteDir()) {
                continue;
            }
            data.version = kFavoriteRecordVersion;
            clone->setFavoriteInfoData(data);
            if (!clone->saveToFile()) {
                continue;
            }
        } else if (loadData && clone->needsToLoadFile() && !clone->loadFromFile()) {
            if (!clone->isRegisteredFavorite()) {
                continue;
            }
            // A registered favourite whose file does not read stays listed,
            // unusable, by its name only, so that confirming the dialog
            // keeps it; its file, when there is one, is kept aside as the
            // start-up does.
            keepAside(*clone);
        }
        clones.push_back(std::move(clone));
    }
    return clones;
}

// ---- capture and apply

bool Favorite::serializeFavorite(const FavoriteInfo* favorite, FavoriteInfoData& data,
                                 Memento* memento) const {
    if (favorite == nullptr) {
        return false;
    }
    data.name = favorite->isCustomFavorite() ? std::string() : favorite->getName();
    data.fileName = favorite->getFileName();
    data.kind = FavoriteInfoData::TypeFavorite;
    return serializables_.serialize(data, memento) == MQTResult::Success;
}

bool Favorite::serializeCurrentFavorite(FavoriteInfoData& data) const {
    return serializeFavorite(getCurrentFavorite().get(), data, nullptr);
}

std::unique_ptr<Memento> Favorite::createMemento() const {
    const auto current = getCurrentFavorite();
    if (changing_ || applyingMemento_ || !current) {
        return nullptr;
    }
    auto info = FavoriteInfo::create(current->getTypeId(), current->getName(), "", nullptr);
    info->setFileName(current->getFileName());
    auto memento = std::make_unique<Memento>(info);
    FavoriteInfoData data;
    // A partial capture still restores what it holds.
    serializeFavorite(info.get(), data, memento.get());
    data.version = kFavoriteRecordVersion;
    info->setFavoriteInfoData(data);
    return memento;
}

void Favorite::applyMemento(const Memento& memento) {
    applyingMemento_ = true;
    const FavoriteTypeID type = memento.typeId();
    if (type == FavoriteTypePrinterDefault || type == FavoriteTypeRegistered ||
        type == FavoriteTypeRelation) {
        // The state was exactly a stored favourite: it is chosen again.
        changeCurrentFavorite(type, memento.fileName());
    } else {
        changing_ = true;
        const auto& info = memento.favoriteInfo();
        if (info && info->favoriteInfoData() != nullptr &&
            serializables_.deserialize(*info->favoriteInfoData(), &memento) ==
                MQTResult::FavoriteSubstituted) {
            setCurrentToNewCustom(true);
        }
        changing_ = false;
    }
    applyingMemento_ = false;
}

// ---- saving

void Favorite::removeCollabRelationFile() {
    FileSystemUtils::deleteFile(UserDataPath::getFavoriteRelationFilePath());
    FileSystemUtils::deleteDirectory(UserDataPath::getFavoriteRelationDirPath());
}

std::vector<common::PreferencesSaveFailure> Favorite::endProcessing() {
    // A model that never read the list (one whose start-up a delegate took
    // over) has nothing to save, and its empty list must not tidy the files
    // of the real one away.
    if (!started_) {
        return {};
    }
    errno = 0;
    if (!makeFavoriteDir()) {
        return {common::folderSaveFailure(UserDataPath::getFavoriteDirPath())};
    }
    std::vector<common::PreferencesSaveFailure> failed;
    errno = 0;
    if (!saveToFavoriteInfoFiles()) {
        const auto current = getCurrentFavorite();
        failed.push_back(common::fileSaveFailure(current ? current->getDataFilePath() : ""));
    }
    FavoriteInfoList list = getFavorites();
    std::erase_if(list, [](const auto& favorite) { return favorite->isRelationFavorite(); });
    setFavorites(list);
    errno = 0;
    if (!saveToFavoritesFile(true)) {
        failed.push_back(common::fileSaveFailure(UserDataPath::getFavoritesFilePath()));
    }
    return failed;
}

bool Favorite::saveToFavoriteInfoFiles() {
    if (isCurrentFavoriteRelation()) {
        setCurrentToNewCustom(false);
    }
    const auto current = getCurrentFavorite();
    if (current && current->isCustomFavorite()) {
        FavoriteInfoData data;
        if (serializeFavorite(current.get(), data, nullptr)) {
            data.version = kFavoriteRecordVersion;
            return current->saveToFile(data);
        }
    }
    return true;
}

favorite::FavoritesData Favorite::makeFavoritesData() const {
    favorite::FavoritesData data;
    data.version = kFavoriteRecordVersion;
    const auto current = getCurrentFavorite();
    data.currentFavorite = current ? current->getFileName() : std::string();
    if (current && current->isPrinterDefaultFavorite()) {
        FavoriteInfoData captured;
        if (serializeFavorite(current.get(), captured, nullptr)) {
            data.currentPrinter = captured.printerInfo;
        }
    }
    for (const auto& favorite : getFavorites()) {
        if (favorite->isRegisteredFavorite()) {
            data.favorites.emplace_back(favorite->getName(), favorite->getFileName());
        } else if (favorite->isCustomFavorite()) {
            data.favorites.emplace_back(std::string(), favorite->getFileName());
        }
    }
    return data;
}

bool Favorite::saveToFavoritesFile(bool removeRelationFile) {
    const bool written =
        FavoriteSerializer::saveToFavoritesFile(UserDataPath::getFavoritesFilePath(),
                                                makeFavoritesData()) == MQTResult::Success;
    // The tidying's own calls must not take the failed save's reason.
    const int error = errno;
    removeUselessFavoriteDataFiles(removeRelationFile);
    errno = error;
    return written;
}

void Favorite::onFavoritesChanged() {
    for (const auto& favorite : getFavorites()) {
        if (favorite && !favorite->getFileName().empty()) {
            listedFileNames_.insert(favorite->getFileName());
        }
    }
}

void Favorite::removeUselessFavoriteDataFiles(bool removeRelationFile) const {
    if (removeRelationFile) {
        removeCollabRelationFile();
    }
    if (listUnreadable_) {
        return;
    }
    const std::string folder = UserDataPath::getFavoriteDirPath();
    if (folder.empty()) {
        return;
    }
    std::set<std::string> kept = {UserDataPath::getFavoritesFileName()};
    for (const auto& favorite : getFavorites()) {
        if (favorite->isPrinterDefaultFavorite() ||
            (removeRelationFile && favorite->isRelationFavorite())) {
            continue;
        }
        kept.insert(favorite->getFileName());
    }
    for (const auto& name : FileSystemUtils::getFilesInDir(folder)) {
        if (!kept.count(name) && listedFileNames_.count(name) && !isKeptAsideFavoriteFile(name)) {
            FileSystemUtils::deleteFile(FileSystemUtils::appendPathComponent(folder, name));
        }
    }
}

} // namespace qmk::model
