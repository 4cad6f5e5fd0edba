// The ICC profile the printer library chose for the current settings.
#pragma once

#include <string>

namespace dp::print {
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class DpPrintSettingIccProfile {
public:
    // The profile becomes the library's current profile; always true.
    static bool fetchCurrentIccProfile(const dp::print::PrintSettingManager& settings,
                                       std::string& profile);
};

} // namespace qmk::model
