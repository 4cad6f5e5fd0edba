// The page list of a layout (at most 100 pages) with the current page, the
// current image slot and the multi-slot selection.
//
// The page operations are added with the layout document; this holds what
// the page list's properties and the paper rectangle calculators need.
#pragma once

#include "qmk/model/LayoutInfoBase.h"

#include <memory>

namespace qmk::model {

class LayoutInfo : public LayoutInfoBase {
public:
    static std::shared_ptr<LayoutInfo> create();
};

} // namespace qmk::model
