// A flat coloured view: its bounds filled with backgroundColor and stroked in
// frameColor at frameLineWidth (centred on the edge), each only when set;
// its children draw on top.
#pragma once

#include <QColor>
#include <QWidget>

namespace qmk::ui {

class MQTColorView : public QWidget {
public:
    using QWidget::QWidget;

    const QColor& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    const QColor& frameColor() const { return frameColor_; }
    void setFrameColor(const QColor& color);
    double frameLineWidth() const { return frameLineWidth_; }
    void setFrameLineWidth(double width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor backgroundColor_;
    QColor frameColor_;
    double frameLineWidth_ = 0.0;
};

} // namespace qmk::ui
