/*
 * Reads a collaboration favourite's settings from XML into a record and reports the outcome as a
 * result code instead of an exception. The elements are read in one pass; printer name and serial
 * number are first held as text, because the record splits them into its own printer fields in one
 * joint step.
 */
#include "qmk/userdata/CollabFavoriteFile.h"

#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlFormatter.h"

#include <exception>
#include <utility>

namespace qmk::model {

MQTResult
CollabFavoriteFile::loadFromCollabFavoriteInfoFile(const std::string& path,
                                                   favorite::CollabFavoriteInfoData& out) {
    if (path.empty()) {
        return MQTResult::InvalidParameter;
    }
    try {
        const auto document = common::XmlDocument::create(path);
        if (!document) {
            return MQTResult::FileUnreadable;
        }
        auto f = common::XmlFormatter::getReadFormatter(document);
        // Filled in place of the caller's record, which is assigned only after the last element
        // has been read. An exception on the way therefore leaves out unchanged and ends as
        // FileUnreadable.
        favorite::CollabFavoriteInfoData read;
        std::string printerText;
        std::string serial;
        f.beginNest("FavoriteSetting");
        f.perform(read.favoriteName, "FavoriteName", common::XmlOptionCData);
        f.perform(printerText, "PrinterName", common::XmlOptionCData);
        f.perform(serial, "SerialNo", common::XmlOptionCData);
        f.perform(read.mediaId, "MediaID", common::XmlOptionCData);
        f.perform(read.quality, "Quality");
        f.perform(read.colorMode, "ColorMode");
        f.perform(read.renderingIntent, "RenderingIntent");
        f.perform(read.profilePath, "ProfilePath", common::XmlOptionCData);
        f.perform(read.proofMode, "UseProofMode", common::XmlOptionCData);
        f.endNest();
        // A printer that does not read is refused by the favourite's checks.
        (void)read.setPrinterData(printerText, serial);
        out = std::move(read);
        return MQTResult::Success;
    } catch (const std::exception&) {
        return MQTResult::FileUnreadable;
    }
}

} // namespace qmk::model
