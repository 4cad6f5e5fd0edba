// The Qt application a test needs for fonts and widgets, made for the test
// and gone with it (offscreen, as the test programs run).
#pragma once

#include <QApplication>

namespace qmk::platform {

class QtTestApplication {
public:
    QtTestApplication() = default;
    QtTestApplication(const QtTestApplication&) = delete;
    QtTestApplication& operator=(const QtTestApplication&) = delete;

private:
    int argc_ = 1;
    char name_[16] = "qt_tests";
    char* argv_[1] = {name_};
    QApplication application_{argc_, argv_};
};

} // namespace qmk::platform
