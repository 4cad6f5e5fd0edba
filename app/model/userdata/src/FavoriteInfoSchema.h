// The XML form of a favourite record: "Version", "Name", "FileName",
// "Printer", "CurrentType", "PrintSetting", "GalleryWrap", "Layout",
// "ColorManagement", "CorrectionSettings" and "PrintHistory". The root is
// "FavoriteInfo" for a favourite and "PrintHistoryInfo" for a print history
// entry; below it both are the same.
#pragma once

#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlFormatter.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <memory>
#include <string>

namespace qmk::model::favorite {

class FavoriteInfoSchema {
public:
    static constexpr const char* kFavoriteRootName = "FavoriteInfo";
    static constexpr const char* kPrintHistoryRootName = "PrintHistoryInfo";
    // The paper height every nesting record has: the longest roll, 18 m.
    static constexpr int32_t kNestingPaperHeight = 1800000;

    // "Version" is read only when present and always written as the current
    // version: the file has the current form whatever the record came from.
    // After "Layout" a nesting record's paper height becomes 18 m.
    static void perform(common::XmlFormatter& f, FavoriteInfoData& data,
                        const std::string& rootName);
    // "Name", "SerialNo", "PortName", "PortType", "LocationId", "NicIndex".
    static void perform(common::XmlFormatter& f, PrinterInfoData& data, const std::string& name);

    // The record is not changed (the nesting height is set on a copy).
    static std::shared_ptr<common::XmlDocument>
    toDocument(const FavoriteInfoData& data, const std::string& rootName = kFavoriteRootName);
    // Replaces the record's stored parts by the ones the document holds
    // (the record kind stays); fields the file does not store take the
    // values of a new record. False for no document, another root, a
    // missing required element or a value that does not convert; the record
    // is then left unchanged.
    static bool fromDocument(const std::shared_ptr<common::XmlDocument>& document,
                             FavoriteInfoData& data,
                             const std::string& rootName = kFavoriteRootName);
};

} // namespace qmk::model::favorite
