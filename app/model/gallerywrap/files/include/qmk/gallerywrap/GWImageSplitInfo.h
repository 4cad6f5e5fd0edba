// One way of splitting an image over frames in rows and columns.
#pragma once

#include "qmk/gallerywrap/GWImageSplitInfoBase.h"

#include <memory>
#include <string>

namespace qmk::model {

class GWImageSplitInfo : public GWImageSplitInfoBase {
public:
    static std::shared_ptr<GWImageSplitInfo> create();
    static std::shared_ptr<GWImageSplitInfo> create(GWImageSplitType type, const std::string& name,
                                                    int32_t rows, int32_t columns);
};

} // namespace qmk::model
