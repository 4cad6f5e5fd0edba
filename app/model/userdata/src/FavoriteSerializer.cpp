/*
 * Loads and saves favourite lists and records through FavoriteFile, refusing an empty path before
 * any file is touched. loadFromRelationFile works differently: it reads a collab favourite file
 * and copies its fields into a favourite record, checking them group by group and converting their
 * numbers. It stops at the first field that fails, after earlier groups were already stored, so a
 * caller can use the record only on Success.
 */
#include "qmk/userdata/FavoriteSerializer.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/userdata/CollabFavoriteFile.h"

#include <string_view>

namespace qmk::model {

MQTResult FavoriteSerializer::loadFromFavoritesFile(const std::string& path,
                                                    favorite::FavoritesData& data) {
    return path.empty() ? MQTResult::InvalidParameter
                        : FavoriteFile::loadFromFavoritesFile(path, data);
}

MQTResult FavoriteSerializer::saveToFavoritesFile(const std::string& path,
                                                  const favorite::FavoritesData& data) {
    return path.empty() ? MQTResult::InvalidParameter
                        : FavoriteFile::saveToFavoritesFile(path, data);
}

MQTResult FavoriteSerializer::loadFromFavoriteInfoFile(const std::string& path,
                                                       favorite::FavoriteInfoData& data) {
    return path.empty() ? MQTResult::InvalidParameter
                        : FavoriteFile::loadFromFavoriteInfoFile(path, data);
}

MQTResult FavoriteSerializer::saveToFavoriteInfoFile(const std::string& path,
                                                     const favorite::FavoriteInfoData& data) {
    return path.empty() ? MQTResult::InvalidParameter
                        : FavoriteFile::saveToFavoriteInfoFile(path, data);
}

namespace {

// Folds just the ASCII letters A to Z, whatever the locale: 'T' is 19 past 'A' and becomes 't', 19
// past 'a'. Other bytes must match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

MQTResult FavoriteSerializer::loadFromRelationFile(const std::string& path,
                                                   favorite::FavoriteInfoData& data) {
    if (path.empty()) {
        return MQTResult::InvalidParameter;
    }
    favorite::CollabFavoriteInfoData collab;
    // A file that loads but has no favourite name gets the same result as one that fails to load.
    // The name is looked at only after a successful load.
    if (CollabFavoriteFile::loadFromCollabFavoriteInfoFile(path, collab) != MQTResult::Success ||
        collab.favoriteName.empty()) {
        return MQTResult::FileUnreadable;
    }
    data.name = collab.favoriteName;

    // Port type 2 is treated as USB and needs a serial number, while any other type needs a port
    // name. Both texts are copied below, whichever was required.
    const bool usb = collab.portType == 2;
    if (collab.printerName.empty() || (usb ? collab.serialNo.empty() : collab.portName.empty())) {
        return MQTResult::FileUnreadable;
    }
    auto& printer = data.printerInfo;
    printer.name = collab.printerName;
    printer.serialNo = collab.serialNo;
    printer.portName = collab.portName;
    printer.portType = collab.portType;
    printer.locationId = collab.locationId;
    printer.nicIndex = collab.interfaceIndex;

    if (collab.mediaId.empty()) {
        return MQTResult::FileUnreadable;
    }
    data.printSetting.currentMediaType.id = collab.mediaId;
    // A quality outside 1 to 5 is no error: with 0, for example, the record keeps the quality ID
    // it had.
    if (collab.quality >= 1 && collab.quality <= 5) {
        data.printSetting.currentPrintQuality.id = collab.quality;
    }

    auto& color = data.colorManagement;
    if (collab.colorMode < 1 || collab.colorMode > 4) {
        return MQTResult::FileUnreadable;
    }
    // The file counts modes from 1 and the record from 0, so 1 to 4 become 0 to 3. The range check
    // above keeps 0 from turning into -1.
    color.currentColorMode.id = collab.colorMode - 1;
    if (collab.renderingIntent != 1 && collab.renderingIntent != 2) {
        return MQTResult::FileUnreadable;
    }
    // Shifted in the same way: intent 1 is stored as 0 and 2 as 1.
    color.currentMatchingMethod.id = collab.renderingIntent - 1;
    if (collab.profilePath.empty()) {
        color.currentProfile.isAuto = true;
    } else {
        if (!common::FileSystemUtils::isFileExist(collab.profilePath)) {
            return MQTResult::FileUnreadable;
        }
        color.currentProfile.filePath = collab.profilePath;
    }
    // The mode is text and must be one of the two words in any letter case. Anything else, an
    // empty text included, fails the load.
    if (equalsIgnoringCase(collab.proofMode, "TRUE")) {
        color.isSoftProofing = true;
    } else if (equalsIgnoringCase(collab.proofMode, "FALSE")) {
        color.isSoftProofing = false;
    } else {
        return MQTResult::FileUnreadable;
    }
    return MQTResult::Success;
}

} // namespace qmk::model
