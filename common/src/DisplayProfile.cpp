// DisplayProfile on the installed display.
#include "qmk/common/DisplayProfile.h"

#include "InstalledServices.h"

namespace qmk::common {

std::vector<std::uint8_t> DisplayProfile::mainDisplayProfileData() {
    return installedDisplay().mainDisplayProfile();
}

} // namespace qmk::common
