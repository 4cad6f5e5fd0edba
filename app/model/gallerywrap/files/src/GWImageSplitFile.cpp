/*
 * Loads the preset list of image splits from XML, drops unusable and repeated entries, and reports
 * every failure, from an empty path to a parsing exception, as one result.
 */
#include "qmk/gallerywrap/GWImageSplitFile.h"

#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlFormatter.h"

#include <exception>
#include <utility>

namespace qmk::model {

using common::XmlFormatter;

namespace {

// Called by performArray for each Split element; beginNest and endNest must stay paired so the
// next element is looked up at the right level.
void performSplit(XmlFormatter& f, GWImageSplitData& data, const std::string& name) {
    f.beginNest(name);
    f.perform(data.Type, "Type");
    f.perform(data.NumOfRows, "NumOfRows");
    f.perform(data.NumOfColumns, "NumOfColumns");
    f.endNest();
}

} // namespace

MQTResult GWImageSplitFile::loadFromPresetImageSplitListFile(const std::string& path,
                                                             GWImageSplitListData& out) {
    if (path.empty()) {
        return MQTResult::ImageSplitFileUnusable;
    }
    try {
        const auto document = common::XmlDocument::create(path);
        if (!document) {
            return MQTResult::ImageSplitFileUnusable;
        }
        // Parsed and filtered here first, so out changes only on success.
        GWImageSplitListData read;
        auto f = XmlFormatter::getReadFormatter(document);
        f.beginNest("ImageSplit");
        f.perform(read.version, "Version");
        f.beginNest("Splits");
        f.performArray(read.splits, "Split", performSplit);
        f.endNest();
        f.endNest();
        // Entries may all be dropped here and the load still succeeds, so a caller that needs at
        // least one split has to check the list.
        read.removeDuplicateFileInfos();
        out = std::move(read);
        return MQTResult::Success;
    } catch (const std::exception&) {
        return MQTResult::ImageSplitFileUnusable;
    }
}

} // namespace qmk::model
