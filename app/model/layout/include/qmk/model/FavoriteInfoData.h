// The parts of a favourite record that the layout category reads and writes.
// The favourites service keeps the whole record; it grows with the models
// that take part in favourites.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::model::favorite {

// An identifier with its display name.
struct TypeInfoData {
    int64_t typeID = -1;
    std::string name;
    // A name and a non-negative identifier.
    bool isValid() const { return !name.empty() && typeID >= 0; }
};

// A layout type: written fields depend on the type, the others keep their values.
struct LayoutTypeInfoData {
    uint32_t type = 0;
    std::string name;
    std::string layoutID;
    uint32_t presetLayoutType = 5;
};

struct PrintSettingData {
    bool availableNesting = false;
    bool isAvailableNesting() const { return availableNesting; }
};

struct FavoriteInfoData {
    // Written by the collaborating application; carries no layout choices.
    bool collabRelation = false;
    TypeInfoData layoutCategoryType;
    PrintSettingData printSetting;
    bool isCollabRelationFavorite() const { return collabRelation; }
};

} // namespace qmk::model::favorite
