/*
 * Gives a favourite record its construction, its completeness check and two texts for display: the
 * print time and the image file name.
 */
#include "qmk/userdata/FavoriteInfoData.h"

#include "qmk/common/DateTimeUtil.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/userdata/FavoritesData.h"

namespace qmk::model::favorite {

std::string PrintHistoryData::printTimeText() const {
    return DateTimeUtil::toUTCTimeString(printTime, DateTimeUtil::StringFormat::DateTimeWithSeconds,
                                         "/", ":", " ");
}

FavoriteInfoData::FavoriteInfoData(const FavoriteFileInfo& info, TypeID recordKind)
    : FavoriteInfoData(info.name, info.fileName, recordKind) {}

// Of layout and gallery wrap only one has to be valid, while every other part tested here must be
// valid by itself.
bool FavoriteInfoData::isValid() const {
    return !fileName.empty() && printerInfo.isValid() && layoutCategoryType.isValid() &&
           printSetting.isValid() && colorManagement.isValid() && correctionSettings.isValid() &&
           (layout.isValid() || galleryWrap.isValid());
}

std::string FavoriteInfoData::getImageFileNameForDisplay() const {
    std::string shown = printHistory.imageFileName;
    // An empty name stays empty, so a record without an image name does not show the bare suffix.
    if (layoutCategoryType.isGalleryWrap() && !shown.empty()) {
        shown += ResourceManager::getString("IDS_MYSETTINGS_IMAGE_FILE_NAME_SUFFIX");
    }
    return shown;
}

} // namespace qmk::model::favorite
