// The square check box: the "p_checkbox_on", "_mix" or "_off" image of the
// draw state left of the title, whose colour never greys out (the "_D"
// images show the disabled look). The view model's value maps explicitly:
// 1 on (Qt::Checked), 0 off (Qt::Unchecked), any other value mixed
// (Qt::PartiallyChecked). A click never enters mixed: off turns on, on and
// mixed turn off.
#pragma once

#include "qmk/ui/views/MQTHoverTracking.h"

#include <QCheckBox>
#include <QImage>

namespace qmk::ui {

class MQTCheckButton : public MQTHoverTracking<QCheckBox> {
public:
    explicit MQTCheckButton(QWidget* parent = nullptr);

    // 1, 0 or -1.
    int value() const;
    void setValue(int value);
    int drawState() const;

    virtual QImage imageOnFor(int state) const;
    virtual QImage imageOffFor(int state) const;
    virtual QImage imageMixFor(int state) const;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace qmk::ui
