/*
 * Creates image-split records, either empty or filled through the setters; the row and column
 * counts are stored without a check, so callers must pass usable values.
 */
#include "qmk/gallerywrap/GWImageSplitInfo.h"

namespace qmk::model {

std::shared_ptr<GWImageSplitInfo> GWImageSplitInfo::create() {
    return qmk::createInstance<GWImageSplitInfo, GWImageSplitInfoBase>();
}

std::shared_ptr<GWImageSplitInfo> GWImageSplitInfo::create(GWImageSplitType type,
                                                           const std::string& name, int32_t rows,
                                                           int32_t columns) {
    auto info = create();
    info->setType(type);
    info->setName(name);
    info->setNumOfRows(rows);
    info->setNumOfColumns(columns);
    return info;
}

} // namespace qmk::model
