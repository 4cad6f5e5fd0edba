// What the layout settings area needs of the preview: its upside angle in
// quarter turns (0 none, 1 a quarter, 2 a half, 3 three quarters), announced
// under its own identifier when it changes, and closing its left-click menu.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/common/PropertyId.h"

#include <cstdint>

namespace qmk::view_model {

class ILayoutSettingsAreaPreviewArea {
public:
    virtual ~ILayoutSettingsAreaPreviewArea() = default;

    virtual model::Observable& getAreaPreviewObservable() = 0;
    virtual model::PropertyId getAreaPreviewUpsideAngleChangedId() const = 0;
    virtual int32_t getAreaPreviewUpsideAngle() const = 0;
    virtual void closeAreaPreviewLeftClickMenu() = 0;
};

// The observable an area follows the preview as.
inline model::Observable& observableOf(ILayoutSettingsAreaPreviewArea& preview) {
    return preview.getAreaPreviewObservable();
}

} // namespace qmk::view_model
