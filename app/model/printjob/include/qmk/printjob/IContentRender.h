// One drawn item of a printed page, replayed for every band of the page.
#pragma once

#include "qmk/common/IPrintRender.h"
#include "qmk/common/RectDouble.h"

#include <cstdint>

namespace qmk::model {

class IContentRender {
public:
    virtual ~IContentRender() = default;
    virtual int32_t getZIndex() const = 0;
    // Draws the item's part in the band (canvas units); 0 on success.
    virtual int32_t renderIfNeeded(common::IPrintRender& render, const RectDouble& band) const = 0;
};

} // namespace qmk::model
