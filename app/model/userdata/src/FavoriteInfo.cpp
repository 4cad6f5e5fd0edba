/*
 * Represents one favourite by type, name and file name, with its full settings loaded from disk on
 * demand and kept in data_. Loading and saving go through the serializer, using a path built from
 * the file name below the favourites folder. The type decides what is possible: registered and
 * custom favourites can be loaded and saved, a relation favourite only loaded, and a printer
 * default has no file at all.
 */
#include "qmk/userdata/FavoriteInfo.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/userdata/FavoriteFile.h"
#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/userdata/FavoriteSerializer.h"
#include "qmk/userdata/UserDataPath.h"

namespace qmk::model {

using favorite::FavoriteInfoData;

std::shared_ptr<FavoriteInfo> FavoriteInfo::create() {
    return qmk::createInstance<FavoriteInfo, FavoriteInfoBase>();
}

std::shared_ptr<FavoriteInfo> FavoriteInfo::create(FavoriteTypeID typeId, const std::string& name,
                                                   const std::string& fileName,
                                                   const FavoriteInfoData* data) {
    auto info = create();
    info->setTypeId(typeId);
    info->setName(name);
    info->setFileName(fileName);
    // Null data is allowed and gives a favourite whose settings are not loaded yet.
    if (data) {
        info->setFavoriteInfoData(*data);
    }
    return info;
}

// Defined where FavoriteInfoData is a complete type, which the owning pointer needs to delete it.
FavoriteInfo::~FavoriteInfo() = default;

std::shared_ptr<FavoriteInfo> FavoriteInfo::clone(const FavoriteInfo& other) {
    // The settings are copied into a new object, so clone and original can change independently;
    // unloaded settings stay unloaded.
    return create(other.getTypeId(), other.getName(), other.getFileName(),
                  other.favoriteInfoData());
}

void FavoriteInfo::setFavoriteInfoData(const FavoriteInfoData& data) {
    if (data_) {
        // Callers may pass in the very object held here, in which case there is nothing to copy.
        if (data_.get() != &data) {
            *data_ = data;
        }
    } else {
        data_ = std::make_unique<FavoriteInfoData>(data);
    }
}

void FavoriteInfo::clearFavoriteInfoData() {
    data_.reset();
}

bool FavoriteInfo::hasValidFavoriteInfoData() const {
    return data_ && data_->isValid();
}

bool FavoriteInfo::operator==(const FavoriteInfo& other) const {
    if (this == &other) {
        return true;
    }
    // Settings and name take no part in equality. For printer defaults the file name does not
    // count either, so two of them with the same type are equal.
    return getTypeId() == other.getTypeId() &&
           (isPrinterDefaultFavorite() || getFileName() == other.getFileName());
}

std::string FavoriteInfo::getDataFilePath() const {
    const std::string fileName = getFileName();
    // An empty path means there is no file to use, either because of the type or because the name
    // would lead outside the folder.
    if (isPrinterDefaultFavorite() || !FavoriteFile::isEntryFileName(fileName)) {
        return {};
    }
    return common::FileSystemUtils::appendPathComponent(UserDataPath::getFavoriteDirPath(),
                                                        fileName);
}

bool FavoriteInfo::loadFromFile() {
    if (isPrinterDefaultFavorite()) {
        return false;
    }
    // Settings already held are not read again, even if the file has changed;
    // clearFavoriteInfoData makes the next call read it.
    if (data_) {
        return true;
    }
    // Read into a separate object, so a failed load leaves data_ empty and a later call tries
    // again.
    auto read = std::make_unique<FavoriteInfoData>();
    if (!loadFromFile(*this, *read)) {
        return false;
    }
    // A relation favourite takes its name from the file, replacing the one it was created with.
    if (read->isCollabRelationFavorite()) {
        setName(read->getName());
    }
    data_ = std::move(read);
    return true;
}

bool FavoriteInfo::loadFromFile(const FavoriteInfo& info, FavoriteInfoData& out) {
    switch (info.getTypeId()) {
    case FavoriteTypeRegistered:
    case FavoriteTypeCustom:
        if (FavoriteSerializer::loadFromFavoriteInfoFile(info.getDataFilePath(), out) !=
            MQTResult::Success) {
            return false;
        }
        // A nesting layout is cut down to its first page on every load.
        if (out.layoutCategoryType.isNesting()) {
            out.layout.currentLayoutInfo.removeAllPagesExceptFirstPage();
        }
        return true;
    case FavoriteTypeRelation:
        if (FavoriteSerializer::loadFromRelationFile(info.getDataFilePath(), out) !=
            MQTResult::Success) {
            return false;
        }
        // The kind is set here, after the read, whatever the reader left in it.
        out.kind = FavoriteInfoData::TypeCollabRelation;
        return true;
    default:
        return false;
    }
}

bool FavoriteInfo::saveToFile() const {
    return data_ && saveToFile(*data_);
}

bool FavoriteInfo::saveToFile(const FavoriteInfoData& data) const {
    // A registered favourite must have a name; a custom one may go without.
    if (isRegisteredFavorite()) {
        if (data.getName().empty()) {
            return false;
        }
    } else if (!isCustomFavorite()) {
        return false;
    }
    if (data.getFileName().empty()) {
        return false;
    }
    return FavoriteSerializer::saveToFavoriteInfoFile(getDataFilePath(), data) ==
           MQTResult::Success;
}

} // namespace qmk::model
