// The XML form of a favourite record, as far as the models that take part in
// favourites have filled it: "Version", "Name", "FileName", "CurrentType",
// "PrintSetting" ("CurrentPaperSize" "ID"), "Layout" and "PrintHistory"
// ("ImageFileName"). The root is "FavoriteInfo" for a favourite and
// "PrintHistoryInfo" for a print history entry.
#pragma once

#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlFormatter.h"
#include "qmk/layout/FavoriteInfoData.h"

#include <memory>
#include <string>

namespace qmk::model::favorite {

class FavoriteInfoSchema {
public:
    static constexpr const char* kFavoriteRootName = "FavoriteInfo";
    static constexpr const char* kPrintHistoryRootName = "PrintHistoryInfo";

    // "Version" is read only when present and always written as the current
    // version: the file has the current form whatever the record came from.
    static void perform(common::XmlFormatter& f, FavoriteInfoData& data,
                        const std::string& rootName);

    static std::shared_ptr<common::XmlDocument>
    toDocument(const FavoriteInfoData& data, const std::string& rootName = kFavoriteRootName);
    // Replaces the record by the one the document holds; fields the file does
    // not store take the values of a new record. False for no document,
    // another root, a missing required element or a value that does not
    // convert; the record is then left unchanged.
    static bool fromDocument(const std::shared_ptr<common::XmlDocument>& document,
                             FavoriteInfoData& data,
                             const std::string& rootName = kFavoriteRootName);
};

} // namespace qmk::model::favorite
