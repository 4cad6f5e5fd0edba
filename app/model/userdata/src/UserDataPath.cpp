// UserDataPath: every path composed from its parent folder's.
#include "qmk/userdata/UserDataPath.h"

#include "qmk/common/ApplicationDataPath.h"
#include "qmk/common/FileSystemUtils.h"

#include <mutex>

namespace qmk::model {

namespace {

using common::FileSystemUtils;

// The configuration folder once found; filled at launch by the crash
// marker, read from any thread after that.
struct ConfigFolder {
    std::mutex lock;
    std::string path;
};

ConfigFolder& configFolder() {
    static ConfigFolder folder;
    return folder;
}

// The component in the folder; nothing when the folder is unknown, so no
// path ever turns relative.
std::string under(const std::string& folder, const std::string& component) {
    return folder.empty() ? std::string() : FileSystemUtils::appendPathComponent(folder, component);
}

} // namespace

std::string UserDataPath::getAppDataDirPath() {
    return ApplicationDataPath::getUserDataFolderPath();
}

std::string UserDataPath::getConfigDataDirPath() {
    ConfigFolder& folder = configFolder();
    const std::lock_guard<std::mutex> hold(folder.lock);
    if (folder.path.empty()) {
        folder.path = getAppDataDirPath();
    }
    return folder.path;
}

std::string UserDataPath::getUserDataDirPath() {
    return under(getConfigDataDirPath(), "UserData");
}

std::string UserDataPath::getAlivingFilePath() {
    return under(getConfigDataDirPath(), ".alive");
}

std::string UserDataPath::getPrinterInfoFilePath() {
    return under(getConfigDataDirPath(), "PrinterInfo.xml");
}

std::string UserDataPath::getCustomPaperDirPath() {
    return getUserDataDirPath();
}

std::string UserDataPath::getFavoriteDirPath() {
    return under(getUserDataDirPath(), "Favorite");
}

std::string UserDataPath::getFavoritesFilePath() {
    return under(getFavoriteDirPath(), getFavoritesFileName());
}

std::string UserDataPath::getFavoriteRelationDirPath() {
    return under(getFavoriteDirPath(), getFavoriteRelationDirName());
}

std::string UserDataPath::getFavoriteRelationFilePath() {
    return under(getFavoriteRelationDirPath(), getFavoriteRelationFileName());
}

std::string UserDataPath::getPrintHistoryDirPath() {
    return under(getUserDataDirPath(), "PrintHistory");
}

std::string UserDataPath::getPrintHistoriesFilePath() {
    return under(getPrintHistoryDirPath(), getPrintHistoriesFileName());
}

std::string UserDataPath::getRegisteredLayoutDirPath() {
    return under(getUserDataDirPath(), "Layout");
}

std::string UserDataPath::getRegisteredLayoutSettingsFilePath() {
    return under(getRegisteredLayoutDirPath(), "RegisteredLayoutSettings.xml");
}

std::string UserDataPath::gePreferencesDirPath() {
    return ApplicationDataPath::getPreferencesFolderPath();
}

std::string UserDataPath::getLastSlotSizeSettingFilePath() {
    return under(gePreferencesDirPath(), "LastSlotSizeSetting.xml");
}

std::string UserDataPath::getHistoryDirPath() {
    return under(getUserDataDirPath(), "History");
}

std::string UserDataPath::getPaperSizeHistoryUserDataFilePath() {
    return under(getHistoryDirPath(), "PaperSizeHistory.xml");
}

std::string UserDataPath::getSlotSizeHistoryUserDataFilePath() {
    return under(getHistoryDirPath(), "SlotSizeHistory.xml");
}

std::string UserDataPath::getGWCustomFrameSizeDirPath() {
    return under(getUserDataDirPath(), "GalleryWrap");
}

std::string UserDataPath::getGWCustomFrameSizeFilePath() {
    return under(getGWCustomFrameSizeDirPath(), "CustomFrameSize.xml");
}

std::string UserDataPath::getGWPresetFrameSizeFilePath() {
    return under(ApplicationDataPath::getXMLResourceDirPath(), "FrameSize.xml");
}

std::string UserDataPath::getGWPresetImageSplitFilePath() {
    return under(ApplicationDataPath::getXMLResourceDirPath(), "ImageSplit.xml");
}

std::string UserDataPath::getEntryPrinterDirPath() {
    return under(under(getAppDataDirPath(), "VuriraZovov"), "EntryPrinter");
}

std::string UserDataPath::getEntryPrinterFilePath() {
    return under(getEntryPrinterDirPath(), "EntryPrinter.xml");
}

std::string UserDataPath::getPopHeaderFilePath(const std::string& printerName) {
    // The name is read from the printer library's store: it must stay one
    // folder inside the registered-printer folder.
    if (!FileSystemUtils::isPlainFileName(printerName)) {
        return std::string();
    }
    return under(under(under(getEntryPrinterDirPath(), printerName), "PopHeader"), "PopHeader.xml");
}

std::string UserDataPath::getFavoritesFileName() {
    return "Favorites.xml";
}

std::string UserDataPath::getFavoriteFileNamePrefix() {
    return "Favorite_";
}

std::string UserDataPath::getFavoriteFileExt() {
    return ".xml";
}

std::string UserDataPath::getFavoriteCustomFileName() {
    return "Favorite_Custom.xml";
}

std::string UserDataPath::getFavoriteRelationDirName() {
    return "other";
}

std::string UserDataPath::getFavoriteRelationFileName() {
    return "MQTSettings.xml";
}

std::string UserDataPath::getPrintHistoriesFileName() {
    return "PrintHistories.xml";
}

std::string UserDataPath::getPrintHistoryFileNamePrefix() {
    return "PrintHistory_";
}

std::string UserDataPath::getPrintHistoryFileExt() {
    return ".xml";
}

std::string UserDataPath::gePreferencesStandardName() {
    return "Preferences";
}

std::string UserDataPath::getLayoutCustomFileName() {
    return "RegisteredLayout_Custom.xml";
}

void UserDataPath::resetForTesting() {
    ConfigFolder& folder = configFolder();
    const std::lock_guard<std::mutex> hold(folder.lock);
    folder.path.clear();
}

} // namespace qmk::model
