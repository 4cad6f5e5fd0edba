// QtDisplay: screens and style metrics from the running Qt application.
#include "qmk/platform/qt/QtDisplay.h"

#include "qmk/common/PlatformServices.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <utility>

namespace qmk::platform {

// Answers display questions from the running Qt application and leaves the main display's profile
// to the display it wraps. install() takes the display registered at that moment as the base, so
// it belongs after that one's registration, and a second call would wrap the first wrapper. The
// other two lookups check the kind of application object first and give nothing or zero when it
// does not suit.
QtDisplay::QtDisplay(std::shared_ptr<common::IDisplay> base)
    : base_(std::move(base)) {}

void QtDisplay::install() {
    common::PlatformServices services = common::platformServices();
    services.display = std::make_shared<QtDisplay>(services.display);
    common::installPlatformServices(services);
}

std::vector<std::uint8_t> QtDisplay::mainDisplayProfile() {
    return base_ ? base_->mainDisplayProfile() : std::vector<std::uint8_t>();
}

std::optional<common::IDisplay::ScreenFrames> QtDisplay::primaryScreen() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::nullopt;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QRect frame = screen->geometry();
    const QRect visible = screen->availableGeometry();
    return ScreenFrames{static_cast<double>(frame.width()), static_cast<double>(frame.height()),
                        static_cast<double>(visible.width()),
                        static_cast<double>(visible.height())};
}

double QtDisplay::scrollerWidth() {
    // Styles belong to QApplication, so a plain QGuiApplication, enough for primaryScreen(), gives
    // 0 here.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return 0.0;
    }
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

} // namespace qmk::platform
