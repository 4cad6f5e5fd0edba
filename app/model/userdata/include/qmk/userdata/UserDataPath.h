// The one place that names the folders and files of the user's data: the
// configuration folder with its "UserData" tree (one folder per kind of
// data), the crash marker, the printer information file, the printer
// library's registered-printer folder, the preference stores' folder and
// the two preset gallery-wrap files among the resources.
//
// Every member only composes a path ("/" separated UTF-8) from the installed
// application folders (std::logic_error when none are installed): none
// creates a folder or touches a file; each writer creates its file's folder.
// On Linux the configuration folder is the application's data folder
// ($XDG_DATA_HOME/marquetta), which also holds the printer library's
// "VuriraZovov/EntryPrinter"; the preference stores lie in
// $XDG_CONFIG_HOME/marquetta. Where a folder is unknown (no home folder),
// every path below it is empty, never relative; callers take an empty path
// for no file.
#pragma once

#include <string>

namespace qmk::model {

class UserDataPath {
public:
    // ---- folders and files ----

    // The application's data folder (standing for the platform's
    // application-support folder with the maker's folder in it); asked of
    // the platform on every call.
    static std::string getAppDataDirPath();
    // The configuration folder: the data folder, kept once it has been
    // found.
    static std::string getConfigDataDirPath();
    // CONFIG/UserData
    static std::string getUserDataDirPath();
    // CONFIG/.alive, the crash marker.
    static std::string getAlivingFilePath();
    // CONFIG/PrinterInfo.xml
    static std::string getPrinterInfoFilePath();
    // The user data folder itself: the custom paper file lies in it.
    static std::string getCustomPaperDirPath();
    // USERDATA/Favorite, its Favorites.xml, and the relation favourite's
    // Favorite/other and Favorite/other/MQTSettings.xml.
    static std::string getFavoriteDirPath();
    static std::string getFavoritesFilePath();
    static std::string getFavoriteRelationDirPath();
    static std::string getFavoriteRelationFilePath();
    // USERDATA/PrintHistory and its PrintHistories.xml.
    static std::string getPrintHistoryDirPath();
    static std::string getPrintHistoriesFilePath();
    // USERDATA/Layout and its RegisteredLayoutSettings.xml.
    static std::string getRegisteredLayoutDirPath();
    static std::string getRegisteredLayoutSettingsFilePath();
    // The preference stores' folder, and LastSlotSizeSetting.xml in it.
    static std::string gePreferencesDirPath();
    static std::string getLastSlotSizeSettingFilePath();
    // USERDATA/History with PaperSizeHistory.xml and SlotSizeHistory.xml.
    static std::string getHistoryDirPath();
    static std::string getPaperSizeHistoryUserDataFilePath();
    static std::string getSlotSizeHistoryUserDataFilePath();
    // USERDATA/GalleryWrap and its CustomFrameSize.xml.
    static std::string getGWCustomFrameSizeDirPath();
    static std::string getGWCustomFrameSizeFilePath();
    // FrameSize.xml and ImageSplit.xml in the XML resource folder.
    static std::string getGWPresetFrameSizeFilePath();
    static std::string getGWPresetImageSplitFilePath();
    // The printer library's registered-printer folder beside (not inside)
    // the user data: DATA/VuriraZovov/EntryPrinter, and its EntryPrinter.xml.
    static std::string getEntryPrinterDirPath();
    static std::string getEntryPrinterFilePath();
    // <entry printer folder>/<printer folder>/PopHeader/PopHeader.xml. The
    // folder name comes from the printer library's store: one that is not a
    // single plain name (empty, ".", "..", a "/" or a control character in
    // it) gives the empty path.
    static std::string getPopHeaderFilePath(const std::string& printerName);

    // ---- plain names ----
    static std::string getFavoritesFileName();          // "Favorites.xml"
    static std::string getFavoriteFileNamePrefix();     // "Favorite_"
    static std::string getFavoriteFileExt();            // ".xml"
    static std::string getFavoriteCustomFileName();     // "Favorite_Custom.xml"
    static std::string getFavoriteRelationDirName();    // "other"
    static std::string getFavoriteRelationFileName();   // "MQTSettings.xml"
    static std::string getPrintHistoriesFileName();     // "PrintHistories.xml"
    static std::string getPrintHistoryFileNamePrefix(); // "PrintHistory_"
    static std::string getPrintHistoryFileExt();        // ".xml"
    static std::string gePreferencesStandardName();     // "Preferences"
    // The identifier (file name) of the custom entry in the layout type
    // list: "RegisteredLayout_Custom.xml".
    static std::string getLayoutCustomFileName();

    // Forgets the kept configuration folder. Tests only.
    static void resetForTesting();
};

} // namespace qmk::model
