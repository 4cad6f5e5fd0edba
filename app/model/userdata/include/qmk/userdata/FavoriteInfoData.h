// The favourite record: the captured working state that favourites, the
// print history and undo snapshots keep. Plain values; the models that take
// part in favourites fill their parts and read them back, and the validity
// rules tell the applying side which parts it can use.
#pragma once

#include "qmk/userdata/ColorFavoriteData.h"
#include "qmk/userdata/GalleryWrapFavoriteData.h"
#include "qmk/userdata/LayoutFavoriteData.h"
#include "qmk/userdata/PrintSettingFavoriteData.h"
#include "qmk/userdata/UserDataPath.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>

namespace qmk::model::favorite {

struct FavoriteFileInfo;

// "CurrentType": the layout category with its display name ("ID", "Name").
struct TypeInfoData {
    int64_t typeID = -1;
    std::string name;
    // A name and a non-negative identifier.
    bool isValid() const { return !name.empty() && typeID >= 0; }
    bool isNesting() const { return typeID == kCategoryNesting; }
    bool isGalleryWrap() const { return typeID == kCategoryGalleryWrap; }
};

// "PrintHistory": how a print ended and what it printed; a favourite that
// never was a print keeps the values of a new record.
struct PrintHistoryData {
    PrintHistoryData() = default;
    PrintHistoryData(int32_t printResult, std::string image, std::time_t time, int32_t unique,
                     std::string text)
        : result(printResult)
        , imageFileName(std::move(image))
        , printTime(time)
        , uniqueID(unique)
        , comment(std::move(text)) {}

    int32_t result = -1;       // "Result": 0 success, 1, 2, 3 the other outcomes
    std::string imageFileName; // "ImageFileName": the first printed image
    // "PrintTime": seconds since 1970-01-01 UTC, -1 when unset.
    std::time_t printTime = -1;
    int32_t uniqueID = 0; // "UniqueID": the history entry's number
    std::string comment;  // "Comment"

    bool isValid() const { return true; }
    // "2024/01/31 09:30:15" in UTC; empty when the time is unset.
    std::string printTimeText() const;
};

class FavoriteInfoData {
public:
    // The version new records carry; readers adapt records older than it.
    static constexpr const char* kCurrentVersion = "1.3.6";

    // Who the record belongs to; not stored in the file.
    enum TypeID : int32_t {
        TypeFavorite = 0,       // a favourite of this application
        TypeCollabRelation = 1, // the collaborating application's favourite
        TypePrintHistory = 2,   // a print history entry
    };

    FavoriteInfoData() = default;
    FavoriteInfoData(std::string entryName, std::string entryFileName, TypeID recordKind)
        : name(std::move(entryName))
        , fileName(std::move(entryFileName))
        , kind(recordKind) {}
    FavoriteInfoData(const FavoriteFileInfo& info, TypeID recordKind);
    FavoriteInfoData(const FavoriteInfoData&) = default;
    FavoriteInfoData(FavoriteInfoData&&) noexcept = default;
    FavoriteInfoData& operator=(const FavoriteInfoData&) = default;
    FavoriteInfoData& operator=(FavoriteInfoData&&) noexcept = default;
    virtual ~FavoriteInfoData() = default;

    std::string version;  // "Version": written by the program that saved the record
    std::string name;     // "Name"
    std::string fileName; // "FileName"
    TypeID kind = TypeFavorite;
    PrinterInfoData printerInfo;               // "Printer"
    TypeInfoData layoutCategoryType;           // "CurrentType"
    PrintSettingData printSetting;             // "PrintSetting"
    GalleryWrapData galleryWrap;               // "GalleryWrap"
    LayoutData layout;                         // "Layout"
    ColorManagementData colorManagement;       // "ColorManagement"
    CorrectionSettingsData correctionSettings; // "CorrectionSettings"
    PrintHistoryData printHistory;             // "PrintHistory"

    // A file name; printer, category, print settings, colour management and
    // corrections valid; and the layout or the gallery wrap valid.
    virtual bool isValid() const;

    const std::string& getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    const std::string& getFileName() const { return fileName; }
    void setFileName(const std::string& value) { fileName = value; }
    bool isCollabRelationFavorite() const { return kind == TypeCollabRelation; }
    bool isPrintHistory() const { return kind == TypePrintHistory; }
    // The working state kept across runs in the custom favourite's file.
    bool isCustomFavorite() const { return fileName == UserDataPath::getFavoriteCustomFileName(); }
    // The printed image's name; a gallery wrap's gets the localized suffix
    // "IDS_MYSETTINGS_IMAGE_FILE_NAME_SUFFIX". Empty stays empty.
    std::string getImageFileNameForDisplay() const;
};

} // namespace qmk::model::favorite
