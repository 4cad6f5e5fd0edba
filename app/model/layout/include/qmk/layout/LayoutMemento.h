// The layout's part of an undo snapshot: the exact pages, slots and selection
// of the current layout and, for a custom layout, the description it is
// rebuilt from.
#pragma once

#include "qmk/layout/LayoutInfoMemento.h"
#include "qmk/layout/RegisteredLayoutSetting.h"

#include <memory>

namespace qmk::model {

class LayoutMemento {
public:
    LayoutInfoMemento& currentLayoutInfoMemento() { return currentLayoutInfoMemento_; }
    const LayoutInfoMemento& currentLayoutInfoMemento() const { return currentLayoutInfoMemento_; }

    // None unless the snapshot was taken of a custom layout.
    std::shared_ptr<RegisteredLayoutSetting> customLayoutSetting() const {
        return customLayoutSetting_;
    }
    void setCustomLayoutSetting(std::shared_ptr<RegisteredLayoutSetting> setting) {
        customLayoutSetting_ = std::move(setting);
    }

private:
    LayoutInfoMemento currentLayoutInfoMemento_;
    std::shared_ptr<RegisteredLayoutSetting> customLayoutSetting_;
};

} // namespace qmk::model
