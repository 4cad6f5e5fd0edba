// Builds the pages of one layout choice. The layout generation provides the
// creators; the layout only asks them for a new page list or the prototype
// of one page.
#pragma once

#include "qmk/layout/LayoutInfo.h"

#include <memory>

namespace qmk::model {

class LayoutPrototypeInfo;

class LayoutInfoCreator {
public:
    virtual ~LayoutInfoCreator() = default;
    // A new page list with every page of the layout, the first page and slot
    // selected.
    virtual std::shared_ptr<LayoutInfo> layoutInfo() = 0;
    virtual LayoutInfo::Pages getPages() const = 0;
    // The slot rectangles of one page, or none.
    virtual std::shared_ptr<LayoutPrototypeInfo> getPrototypeLayout() const = 0;
};

} // namespace qmk::model
