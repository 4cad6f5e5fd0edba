// The thumbnail strip's close bar: an expand button that folds the strip
// along the edge it lies on. Type 0 lies along a horizontal edge, 1 is a
// left side bar, 2 a right side bar. Deployed, the centre and expand views
// show and both side bars hide; collapsed, type 0 hides the expand view and
// keeps the centre view, types 1 and 2 hide the centre view, keep the expand
// view and show their side bar. It draws a flat bar (hover, deployed or
// closed colour) with the arrow of its type and state in a 16-point square,
// at the left for type 1, else at the right.
#pragma once

#include "qmk/ui/views/MQTExpandViewButton.h"

#include <QImage>

namespace qmk::ui {

class MQTCloseBarButton : public MQTExpandViewButton {
public:
    explicit MQTCloseBarButton(QWidget* parent = nullptr);

    int closeBarType() const { return closeBarType_; }
    void setCloseBarType(int type);
    void setCenterView(QWidget* view);
    void setLeftSideBar(QWidget* view);
    void setRightSideBar(QWidget* view);
    void setUpArrowImage(const QImage& image) { upArrowImage_ = image; }
    void setDownArrowImage(const QImage& image) { downArrowImage_ = image; }
    void setLeftArrowImage(const QImage& image) { leftArrowImage_ = image; }
    void setRightArrowImage(const QImage& image) { rightArrowImage_ = image; }

    // The default arrow of a type and deploy state.
    static QImage buttonImageForType(int type, bool isOpen);
    // The arrow drawn now and the square it is centred in.
    const QImage& arrowImage() const;
    QRectF arrowSquare() const;

protected:
    void isDeplyedChanged() override;
    void drawWithState(QPainter& painter, int state) override;

private:
    int closeBarType_ = 0;
    QPointer<QWidget> centerView_;
    QPointer<QWidget> leftSideBar_;
    QPointer<QWidget> rightSideBar_;
    QImage upArrowImage_;
    QImage downArrowImage_;
    QImage leftArrowImage_;
    QImage rightArrowImage_;
};

} // namespace qmk::ui
