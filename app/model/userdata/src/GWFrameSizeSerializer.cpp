/*
 * Moves gallery wrap frame sizes between files and lists of frame size objects. Both load
 * functions share one helper, which passes the allowed size range to the file reader, checks the
 * result and converts the entries; saving converts the other way. The conversions leave out
 * unusable entries instead of failing, so a list can come out shorter than its source.
 */
#include "qmk/userdata/GWFrameSizeSerializer.h"

#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/GWFrameSizeFile.h"

namespace qmk::model {

namespace {

MQTResult load(const std::string& path, const SizeRange& range, GWFrameSizeInfoList& out,
               bool isCustom) {
    // Cleared before the first check, so a failed load leaves an empty list and not the sizes of
    // an earlier one.
    out.clear();
    if (path.empty()) {
        return MQTResult::FrameSizeFileUnusable;
    }
    // Filled by position: minimum and maximum width first, then minimum and maximum height.
    // Swapped numbers would still compile.
    const GWFrameSizeFile::SizeRange limits{range.minWidth(), range.maxWidth(), range.minHeight(),
                                            range.maxHeight()};
    GWFrameSizeListData data;
    const MQTResult result =
        isCustom ? GWFrameSizeFile::loadFromCustomFrameSizeListFile(path, limits, data)
                 : GWFrameSizeFile::loadFromPresetFrameSizeListFile(path, limits, data);
    // An empty preset list counts as a failure, but an empty custom list loads with Success, since
    // having no custom sizes is an ordinary state.
    if (result != MQTResult::Success || !data.isValid() || (!isCustom && data.paperSizes.empty())) {
        return MQTResult::FrameSizeFileUnusable;
    }
    out = GWFrameSizeSerializer::convertFromFrameSizeListData(data, isCustom);
    return MQTResult::Success;
}

} // namespace

MQTResult GWFrameSizeSerializer::loadFromPresetFrameSizeListFile(const std::string& path,
                                                                 const SizeRange& range,
                                                                 GWFrameSizeInfoList& out) {
    return load(path, range, out, false);
}

MQTResult GWFrameSizeSerializer::loadFromCustomFrameSizeListFile(const std::string& path,
                                                                 const SizeRange& range,
                                                                 GWFrameSizeInfoList& out) {
    return load(path, range, out, true);
}

MQTResult GWFrameSizeSerializer::saveToCustomFrameSizeListFile(const std::string& path,
                                                               const GWFrameSizeInfoList& infos) {
    // An empty path gives InvalidParameter here, while the load functions report it as
    // FrameSizeFileUnusable.
    if (path.empty()) {
        return MQTResult::InvalidParameter;
    }
    return GWFrameSizeFile::saveToCustomFrameSizeListFile(path, convertToFrameSizeListData(infos));
}

GWFrameSizeInfoList
GWFrameSizeSerializer::convertFromFrameSizeListData(const GWFrameSizeListData& data,
                                                    bool isCustom) {
    GWFrameSizeInfoList infos;
    for (const auto& entry : data.paperSizes) {
        if (entry.isValid()) {
            infos.push_back(GWFrameSizeInfo::create(entry.Type, entry.ID, entry.Name,
                                                    Size100mm(entry.Horizontal, entry.Vertical),
                                                    isCustom));
        }
    }
    return infos;
}

GWFrameSizeListData
GWFrameSizeSerializer::convertToFrameSizeListData(const GWFrameSizeInfoList& infos) {
    GWFrameSizeListData data;
    for (const auto& info : infos) {
        // The pointer is tested first because the other checks go through it. Entries that are
        // null, have no ID or have no valid size are not saved.
        if (info && !info->getId().empty() && info->hasValidSize()) {
            // Also filled by position, with the ID before the type, whereas
            // GWFrameSizeInfo::create above takes the type first.
            data.paperSizes.push_back(GWFrameSizeData{
                info->getId(), info->getType(), info->getName(), info->width(), info->height()});
        }
    }
    return data;
}

} // namespace qmk::model
