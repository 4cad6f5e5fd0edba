// The display as Qt sees it, installed over another display service:
// nothing without an application, the primary screen and the style's scroll
// bar with one.
#include "qmk/platform/qt/QtDisplay.h"
#include "qmk/common/DisplayProfile.h"
#include "qmk/common/MQTViewInfoUtils.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/common/Screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <memory>
#include <vector>

namespace qmk::platform {
namespace {

// The display service the Qt one is put over.
class BaseProfileDisplay : public common::IDisplay {
public:
    // The three bytes are a marker: finding them again through DisplayProfile after
    // QtDisplay::install() shows that profile requests still reach this service underneath.
    std::vector<std::uint8_t> mainDisplayProfile() override { return {7, 8, 9}; }
};

// The order is width, height, work area width, work area height; the expected lists below must
// follow it.
std::vector<int32_t> sizesOf(const Screen& screen) {
    return {screen.getWidth(), screen.getHeight(), screen.getWorkAreaWidth(),
            screen.getWorkAreaHeight()};
}

TEST(QtDisplay, GivesThePrimaryScreenAndTheScrollBarOnceTheApplicationRuns) {
    common::PlatformServices services;
    services.display = std::make_shared<BaseProfileDisplay>();
    common::installPlatformServices(services);
    // Has to follow installPlatformServices, which would otherwise replace the display that
    // install() puts in place.
    QtDisplay::install();
    EXPECT_EQ(common::DisplayProfile::mainDisplayProfileData(),
              (std::vector<std::uint8_t>{7, 8, 9}));
    // No QApplication exists yet, so all four sizes and the scroll bar width are expected to be
    // zero.
    EXPECT_EQ(sizesOf(Screen::getPrimaryScreen()), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(common::MQTViewInfoUtils::getScrollerWidth(), 0.0);
    {
        // QApplication keeps references to argc and argv, so they are declared before it and
        // outlive it.
        int argc = 1;
        char name[] = "platform_qt_tests";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);
        const QScreen* primary = QGuiApplication::primaryScreen();
        ASSERT_NE(primary, nullptr);
        EXPECT_EQ(sizesOf(Screen::getPrimaryScreen()),
                  (std::vector<int32_t>{primary->geometry().width(), primary->geometry().height(),
                                        primary->availableGeometry().width(),
                                        primary->availableGeometry().height()}));
        // The comparison above would also hold if both sides were zero; this rules that out.
        EXPECT_GT(Screen::getPrimaryScreen().getWidth(), 0);
        EXPECT_EQ(common::MQTViewInfoUtils::getScrollerWidth(),
                  QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        EXPECT_GT(common::MQTViewInfoUtils::getScrollerWidth(), 0.0);
    }
    // Empty services replace the test's own, so nothing installed here stays for later tests in
    // the process.
    common::installPlatformServices({});
}

} // namespace
} // namespace qmk::platform
