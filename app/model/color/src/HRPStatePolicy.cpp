// HRPStatePolicy.
#include "HRPStatePolicy.h"

namespace qmk::model {

StateID HRPStatePolicy::controlState(bool hrpAvailable, bool iccProfileCurrent) {
    if (!hrpAvailable) {
        return StateID::Hidden;
    }
    return iccProfileCurrent ? StateID::Enabled : StateID::Disabled;
}

bool HRPStatePolicy::needsImagesAgain(bool hrpAvailable, SelectionStateID usingHRP,
                                      bool currentIsIccProfile, ColorModeID next) {
    // Only Off stops here; any other selection state goes on to the comparison.
    if (!hrpAvailable || usingHRP == SelectionStateID::Off) {
        return false;
    }
    const bool nextIsIccProfile = next == ColorModeID::ICCProfile;
    // Entering and leaving the ICC-profile mode both count: ICC profile to grayscale gives true,
    // driver matching to grayscale gives false.
    return currentIsIccProfile != nextIsIccProfile;
}

} // namespace qmk::model
