// The display as the user interface's Qt sees it: the primary screen of the
// running QGuiApplication, and the scroll bar width of the QApplication's
// style. The main display's profile comes from the display service it is
// made over.
#pragma once

#include "qmk/common/IDisplay.h"

#include <memory>

namespace qmk::platform {

class QtDisplay : public common::IDisplay {
public:
    explicit QtDisplay(std::shared_ptr<common::IDisplay> base);

    // Puts a QtDisplay over the installed display service into the
    // installed set; the user interface calls it once its application
    // object exists, before its first window.
    static void install();

    // The base service's profile.
    std::vector<std::uint8_t> mainDisplayProfile() override;
    // The primary screen's geometry and available geometry; none without a
    // QGuiApplication or a screen.
    std::optional<ScreenFrames> primaryScreen() override;
    // The style's scroll bar extent; 0 without a QApplication.
    double scrollerWidth() override;

private:
    std::shared_ptr<common::IDisplay> base_;
};

} // namespace qmk::platform
