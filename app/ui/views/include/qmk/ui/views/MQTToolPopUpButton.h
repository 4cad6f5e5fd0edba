// The tool bar's pop-up: the "<prefix>_N", "_R", "_C" or "_D" image
// stretched over it, the icon a little left of the middle and, centred, its
// displayString when set (the zoom pop-up shows the current zoom so),
// otherwise the current item's title.
#pragma once

#include "qmk/ui/views/MQTPopUpButton.h"

namespace qmk::ui {

class MQTToolPopUpButton : public MQTPopUpButton {
public:
    using MQTPopUpButton::MQTPopUpButton;

    const QString& imageNamePrefix() const { return imageNamePrefix_; }
    void setImageNamePrefix(const QString& prefix);
    const QString& displayString() const { return displayString_; }
    void setDisplayString(const QString& text);
    const QImage& iconImage() const { return iconImage_; }
    void setIconImage(const QImage& image);
    // The text the button shows.
    QString shownText() const;

protected:
    void drawWithState(QPainter& painter, int state) override;

private:
    QString imageNamePrefix_;
    QString displayString_;
    QImage stateImages_[4];
    QImage iconImage_;
};

} // namespace qmk::ui
