// One entry of the favourite list, and the favourite inside an undo
// snapshot: its kind, display name and settings file name, and, while they
// are needed, its settings, loaded from the file on demand.
#pragma once

#include "qmk/userdata/FavoriteInfoBase.h"

#include <memory>
#include <string>

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
}

class FavoriteInfo : public FavoriteInfoBase {
public:
    // A printer default entry without name, file or settings.
    static std::shared_ptr<FavoriteInfo> create();
    // With a copy of data when data is given.
    static std::shared_ptr<FavoriteInfo> create(FavoriteTypeID typeId, const std::string& name,
                                                const std::string& fileName,
                                                const favorite::FavoriteInfoData* data);
    ~FavoriteInfo() override;
    // Kind, name, file name and, when loaded, a copy of the settings.
    static std::shared_ptr<FavoriteInfo> clone(const FavoriteInfo& other);

    void setFavoriteInfoData(const favorite::FavoriteInfoData& data);
    // The loaded settings, owned by the entry; null when none are loaded.
    const favorite::FavoriteInfoData* favoriteInfoData() const { return data_.get(); }
    void clearFavoriteInfoData();
    bool hasValidFavoriteInfoData() const;

    // The same object, or the same kind and either both printer defaults or
    // the same file name; names and settings do not count.
    bool operator==(const FavoriteInfo& other) const;

    bool isPrinterDefaultFavorite() const { return getTypeId() == FavoriteTypePrinterDefault; }
    bool isRegisteredFavorite() const { return getTypeId() == FavoriteTypeRegistered; }
    bool isCustomFavorite() const { return getTypeId() == FavoriteTypeCustom; }
    bool isRelationFavorite() const { return getTypeId() == FavoriteTypeRelation; }
    bool needsToLoadFile() const { return getTypeId() != FavoriteTypePrinterDefault; }
    bool needsToSaveFile() const { return isRegisteredFavorite() || isCustomFavorite(); }

    // The favourite folder joined with the file name; empty for a printer
    // default, an empty file name or one that names no file inside the
    // folder (a path, "..").
    std::string getDataFilePath() const;

    // Loads the settings unless they are loaded: false for a printer default
    // or a file that does not read (the entry unchanged). The collaborating
    // application's favourite renames the entry to the name in its file.
    bool loadFromFile();
    // Reads the entry's file into out by its kind: a registered or custom
    // favourite's settings (a nesting layout reduced to its first page), or
    // the collaborating application's file (marked as its record). False
    // for a printer default or a file that does not read.
    static bool loadFromFile(const FavoriteInfo& info, favorite::FavoriteInfoData& out);
    // Writes the loaded settings; false when none are loaded.
    bool saveToFile() const;
    // Writes data as this entry's file: only a registered favourite (with a
    // name in data) or the custom favourite, and only with a file name in
    // data. The favourite folder must exist.
    bool saveToFile(const favorite::FavoriteInfoData& data) const;

private:
    std::unique_ptr<favorite::FavoriteInfoData> data_;
};

} // namespace qmk::model
