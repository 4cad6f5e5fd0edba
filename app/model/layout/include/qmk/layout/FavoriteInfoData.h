// The favourite record: the captured working state that favourites, the
// print history and undo snapshots keep. Plain values; the models that take
// part in favourites fill their parts and read them back. The parts grow with
// the models that take part in favourites.
#pragma once

#include "qmk/layout/LayoutFavoriteData.h"
#include "qmk/userdata/UserDataPath.h"

#include <cstdint>
#include <string>

namespace qmk::model::favorite {

// "CurrentType": the layout category with its display name ("ID", "Name").
struct TypeInfoData {
    int64_t typeID = -1;
    std::string name;
    // A name and a non-negative identifier.
    bool isValid() const { return !name.empty() && typeID >= 0; }
    bool isGalleryWrap() const { return typeID == kCategoryGalleryWrap; }
};

// "CurrentLayoutTypeInfo": a layout type ("LayoutType", "ID", "Name",
// "PresetLayoutType"). Written fields depend on the type, the others keep
// their values.
struct LayoutTypeInfoData {
    uint32_t type = 0;
    std::string name;
    std::string layoutID;
    uint32_t presetLayoutType = 5;
};

// "PrintSetting": the parts of the print settings the layout reads.
struct PrintSettingData {
    bool availableNesting = false;
    // "CurrentPaperSize" "ID".
    std::string currentPaperSizeID;
    bool isAvailableNesting() const { return availableNesting; }
};

// "Layout".
struct LayoutData {
    LayoutTypeInfoData currentLayoutTypeInfo; // "CurrentLayoutTypeInfo"
    LayoutSettingData setting;                // "Setting"
    LayoutInfoData currentLayoutInfo;         // "CurrentLayoutInfo"
};

// "PrintHistory".
struct PrintHistoryData {
    std::string imageFileName; // "ImageFileName": the first printed image
};

struct FavoriteInfoData {
    // The version new records carry; readers adapt records older than it.
    static constexpr const char* kCurrentVersion = "1.3.6";

    std::string version;  // "Version": written by the program that saved the record
    std::string name;     // "Name"
    std::string fileName; // "FileName"
    // Written by the collaborating application; carries no layout choices.
    bool collabRelation = false;
    TypeInfoData layoutCategoryType; // "CurrentType"
    PrintSettingData printSetting;   // "PrintSetting"
    LayoutData layout;               // "Layout"
    PrintHistoryData printHistory;   // "PrintHistory"

    bool isCollabRelationFavorite() const { return collabRelation; }
    // The working state kept across runs in the custom favourite's file.
    bool isCustomFavorite() const { return fileName == UserDataPath::getFavoriteCustomFileName(); }
};

} // namespace qmk::model::favorite
