// Read access to the layout document. This declares what the slot size rules
// read; the layout document adds the rest of its queries here.
#pragma once

#include "qmk/model/Rect.h"

#include <memory>

namespace qmk::model {

class ILayoutAccessor {
public:
    virtual ~ILayoutAccessor() = default;
    // The paper rectangle of the current paper size; may be null.
    virtual std::shared_ptr<Rect> getPaperRect() const = 0;
    virtual bool isRollFit() const = 0;
};

} // namespace qmk::model
