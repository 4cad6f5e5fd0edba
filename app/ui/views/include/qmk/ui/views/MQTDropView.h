// A view that hands drag-and-drop decisions to its delegate, held weakly:
// a drag entering or moving over it is answered by dropViewValidateDrop, a
// drop by dropViewAcceptDrop. Without a delegate, or for a question the
// delegate leaves open, the view answers as a plain widget. The accepted
// formats are the owner's to register (setAcceptDrops and the MIME types it
// checks). Main thread only.
#pragma once

#include "qmk/ui/views/MQTDropViewDelegate.h"

#include <QWidget>

#include <memory>

namespace qmk::ui {

class MQTDropView : public QWidget {
public:
    using QWidget::QWidget;

    std::shared_ptr<MQTDropViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<MQTDropViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool validate(QDragMoveEvent& event);

    std::weak_ptr<MQTDropViewDelegate> delegate_;
};

} // namespace qmk::ui
