// A pop-up on artwork of its own: the "<prefix>_L", "_C" and "_R" slices of
// the state's letter and the title left-aligned, without an icon.
#pragma once

#include "qmk/ui/views/MQTPopUpButton.h"

namespace qmk::ui {

class MQTCustomPopUpButton : public MQTPopUpButton {
public:
    using MQTPopUpButton::MQTPopUpButton;

    const QString& imageNamePrefix() const { return imageNamePrefix_; }
    void setImageNamePrefix(const QString& prefix);

    QImage leftImageFor(int state) const override;
    QImage centerImageFor(int state) const override;
    QImage rightImageFor(int state) const override;

protected:
    void drawWithState(QPainter& painter, int state) override;

private:
    QString imageNamePrefix_;
};

} // namespace qmk::ui
