// What the main window's controller needs of the thumbnail strip's
// controller: the strip's layout (0 left, 1 bottom, 2 right), whether the
// strip is deployed, and the two delegates it tells (the context menu for a
// thumbnail, and that the first responder should move to the preview).
#pragma once

#include <QMenu>

#include <functional>
#include <memory>

class QMouseEvent;

namespace qmk::ui {

class ThumbnailAreaControllerInterface {
public:
    // The context menu for a thumbnail and the event that asks for it; null for none.
    using MenuDelegate = std::function<std::unique_ptr<QMenu>(int index, const QMouseEvent& event)>;
    using FirstResponderChangeDelegate = std::function<void()>;

    virtual ~ThumbnailAreaControllerInterface() = default;
    virtual void setThumbnailAreaViewLayoutType(int layout) = 0;
    virtual bool isDeployed() const = 0;
    virtual void setIsDeployed(bool deployed) = 0;
    virtual void setMenuDelegate(MenuDelegate delegate) = 0;
    virtual void setFirstResponderChangeDelegate(FirstResponderChangeDelegate delegate) = 0;
};

} // namespace qmk::ui
