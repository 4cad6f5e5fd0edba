// The whole of a frame-size file: its version text and its entries.
#pragma once

#include "qmk/gallerywrap/GWFrameSizeData.h"

#include <string>
#include <vector>

namespace qmk::model {

class GWFrameSizeListData {
public:
    GWFrameSizeListData() = default;
    GWFrameSizeListData(GWFrameSizeListData&&) noexcept = default;
    GWFrameSizeListData& operator=(GWFrameSizeListData&&) noexcept = default;
    GWFrameSizeListData(const GWFrameSizeListData&) = delete;
    GWFrameSizeListData& operator=(const GWFrameSizeListData&) = delete;

    std::string version;
    std::vector<GWFrameSizeData> paperSizes;

    // Every entry is valid; an empty list is.
    bool isValid() const;
    // Keeps, in order, the entries with a name not kept before and a size in
    // the limits (both ends included). An entry dropped for its size does not
    // take its name; ids are not compared.
    void removeDuplicateFileInfos(int32_t minWidth, int32_t maxWidth, int32_t minHeight,
                                  int32_t maxHeight);
};

} // namespace qmk::model
