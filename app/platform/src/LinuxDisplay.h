// The display on Linux. The session's own display profile (colord, or the
// X11 root window's _ICC_PROFILE) is not asked for yet: the main display is
// taken to be sRGB, which is also what a program without a display gets.
// Screens and scroll bars are the user interface's: here there is no screen
// (all sizes zero) and no scroll bar until the Qt display
// (qmk/platform/qt/QtDisplay.h) is put over this one.
#pragma once

#include "qmk/common/IDisplay.h"

namespace qmk::platform {

class LinuxDisplay : public common::IDisplay {
public:
    // An sRGB profile made by lcms2 (the same bytes on every call).
    std::vector<std::uint8_t> mainDisplayProfile() override;
};

} // namespace qmk::platform
