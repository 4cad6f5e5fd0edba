// A button whose press opens one continuous change: countStart before the
// press is tracked, countEnd when tracking ends, whatever ends it. Without
// a delegate it is a plain button.
#pragma once

#include "qmk/ui/views/MQTCountTracking.h"

#include <QPushButton>

namespace qmk::ui {

class MQTCountButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    ~MQTCountButton() override;

    std::shared_ptr<MQTCountButtonDelegate> countDelegate() const { return tracking_.delegate(); }
    void setCountDelegate(std::weak_ptr<MQTCountButtonDelegate> delegate) {
        tracking_.setDelegate(std::move(delegate));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    MQTCountTracking tracking_;
};

} // namespace qmk::ui
