// What the layout settings area needs of the main window: the preview area
// (announced under its own identifier when it changes) and the kind of
// preview in force. A main window that has a preview implements it.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/common/PropertyId.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class ILayoutSettingsAreaPreviewArea;

class ILayoutSettingsAreaMainWindow {
public:
    virtual ~ILayoutSettingsAreaMainWindow() = default;

    virtual model::Observable& getAreaMainWindowObservable() = 0;
    virtual model::PropertyId getAreaMainWindowPreviewAreaChangedId() const = 0;
    virtual std::shared_ptr<ILayoutSettingsAreaPreviewArea> getAreaPreviewArea() const = 0;
    // 1 for the index preview.
    virtual uint32_t getAreaCurrentPreviewType() const = 0;
};

// The observable an area follows the main window as.
inline model::Observable& observableOf(ILayoutSettingsAreaMainWindow& mainWindow) {
    return mainWindow.getAreaMainWindowObservable();
}

} // namespace qmk::view_model
