// What a drop view asks its delegate. Both are optional: an answer of
// nullopt means the delegate does not decide, and the view answers as a
// plain widget does.
#pragma once

#include <Qt>

#include <optional>

class QDragMoveEvent;
class QDropEvent;

namespace qmk::ui {

class MQTDropView;

class MQTDropViewDelegate {
public:
    virtual ~MQTDropViewDelegate() = default;
    // The operation a drag over the view would do (Qt::IgnoreAction refuses).
    virtual std::optional<Qt::DropAction> dropViewValidateDrop(MQTDropView& view,
                                                               QDragMoveEvent& drag) {
        static_cast<void>(view);
        static_cast<void>(drag);
        return std::nullopt;
    }
    // Whether the drop was taken.
    virtual std::optional<bool> dropViewAcceptDrop(MQTDropView& view, QDropEvent& drop) {
        static_cast<void>(view);
        static_cast<void>(drop);
        return std::nullopt;
    }
};

} // namespace qmk::ui
