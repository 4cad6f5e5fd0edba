// Hover for the skinned controls: the pointer counts as over the control
// only while its window is the active one, as the artwork's "R" state shows.
// Entering and leaving set and clear the flag; it reads false while the
// window is not active, and each change, the window's too, repaints.
#pragma once

#include <QEnterEvent>
#include <QEvent>
#include <QWidget>

namespace qmk::ui {

template <class Widget> class MQTHoverTracking : public Widget {
public:
    using Widget::Widget;

    bool isMouseEntering() const { return mouseEntering_ && this->window()->isActiveWindow(); }
    void setIsMouseEntering(bool value) {
        if (mouseEntering_ != value) {
            mouseEntering_ = value;
            this->update();
        }
    }

protected:
    void enterEvent(QEnterEvent* event) override {
        setIsMouseEntering(true);
        Widget::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        setIsMouseEntering(false);
        Widget::leaveEvent(event);
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange) {
            this->update();
        }
        Widget::changeEvent(event);
    }

private:
    bool mouseEntering_ = false;
};

} // namespace qmk::ui
