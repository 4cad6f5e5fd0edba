// Told when the user starts and ends pressing a press-and-hold control (a
// count button or a skinned slider), so that its repeated actions make one
// continuous change. Both have empty defaults.
#pragma once

class QWidget;

namespace qmk::ui {

class MQTCountButtonDelegate {
public:
    virtual ~MQTCountButtonDelegate() = default;
    virtual void countStart(QWidget* control) { (void)control; }
    virtual void countEnd(QWidget* control) { (void)control; }
};

} // namespace qmk::ui
