// A button that is one image over its whole rectangle, without a title: the
// selected image while selected (disabled too), else the pressed image when
// pressed, the hover image when the pointer is over it and the normal image
// otherwise. A missing image draws nothing.
#pragma once

#include "qmk/ui/views/MQTHighlightButton.h"

#include <QImage>

namespace qmk::ui {

class MQTSelectButton : public MQTHighlightButton {
public:
    using MQTHighlightButton::MQTHighlightButton;

    bool isSelected() const { return isSelected_; }
    void setIsSelected(bool value);
    void setEnableImage(const QImage& image) { enableImage_ = image; }
    void setHighlightImage(const QImage& image) { highlightImage_ = image; }
    void setClickImage(const QImage& image) { clickImage_ = image; }
    void setSelectedImage(const QImage& image) { selectedImage_ = image; }

protected:
    void drawWithState(QPainter& painter, int state) override;

private:
    bool isSelected_ = false;
    QImage enableImage_;
    QImage highlightImage_;
    QImage clickImage_;
    QImage selectedImage_;
};

} // namespace qmk::ui
