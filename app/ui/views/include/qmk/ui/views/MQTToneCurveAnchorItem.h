// One anchor of the tone-curve editor's external list: whole-number x and y
// in the logical 0..255 square, also readable and writable by member name
// ("x", "y"), so that the editor can use the member names it is given.
#pragma once

#include <QString>

namespace qmk::ui {

class MQTToneCurveAnchorItem {
public:
    explicit MQTToneCurveAnchorItem(int x = 0, int y = 0)
        : x_(x)
        , y_(y) {}

    int x() const { return x_; }
    void setX(int value) { x_ = value; }
    int y() const { return y_; }
    void setY(int value) { y_ = value; }

    // "x" or "y"; any other name reads 0 and writes nothing.
    int valueForMember(const QString& name) const {
        return name == QLatin1String("x") ? x_ : name == QLatin1String("y") ? y_ : 0;
    }
    void setValueForMember(const QString& name, int value) {
        if (name == QLatin1String("x")) {
            x_ = value;
        } else if (name == QLatin1String("y")) {
            y_ = value;
        }
    }

private:
    int x_;
    int y_;
};

} // namespace qmk::ui
