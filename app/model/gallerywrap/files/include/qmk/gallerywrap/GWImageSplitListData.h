// The whole of the image-split file: its version text and its entries.
#pragma once

#include "qmk/gallerywrap/GWImageSplitData.h"

#include <string>
#include <vector>

namespace qmk::model {

class GWImageSplitListData {
public:
    GWImageSplitListData() = default;
    GWImageSplitListData(GWImageSplitListData&&) noexcept = default;
    GWImageSplitListData& operator=(GWImageSplitListData&&) noexcept = default;
    GWImageSplitListData(const GWImageSplitListData&) = delete;
    GWImageSplitListData& operator=(const GWImageSplitListData&) = delete;

    std::string version;
    std::vector<GWImageSplitData> splits;

    // Not empty and every entry valid.
    bool isValid() const;
    // Keeps, in order, the valid entries of a kind not kept before.
    void removeDuplicateFileInfos();
};

} // namespace qmk::model
