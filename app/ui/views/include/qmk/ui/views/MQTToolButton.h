// A tool button: the "<prefix>_N", "_R", "_C" or "_D" image stretched over
// the button for its state, its icon at natural size in the middle and the
// title centred over both.
#pragma once

#include "qmk/ui/views/MQTHighlightButton.h"

#include <QImage>

namespace qmk::ui {

class MQTToolButton : public MQTHighlightButton {
public:
    using MQTHighlightButton::MQTHighlightButton;

    const QString& imageNamePrefix() const { return imageNamePrefix_; }
    // Reads the four state images of the prefix.
    void setImageNamePrefix(const QString& prefix);
    const QImage& iconImage() const { return iconImage_; }
    void setIconImage(const QImage& image);

protected:
    void drawWithState(QPainter& painter, int state) override;

private:
    QString imageNamePrefix_;
    QImage stateImages_[4];
    QImage iconImage_;
};

} // namespace qmk::ui
