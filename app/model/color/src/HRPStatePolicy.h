// The HRP-state part of the colour management: the state of the HRP
// control, and whether a change of colour mode makes the images be acquired
// again (it does only when it crosses the ICC-profile mode while images take
// HDR print).
#pragma once

#include "qmk/image/ColorTypes.h"

namespace qmk::model {

class HRPStatePolicy {
public:
    // Hidden without an image able to take HDR print; else enabled in the
    // ICC-profile mode and shown but disabled in the others.
    static StateID controlState(bool hrpAvailable, bool iccProfileCurrent);
    // currentIsIccProfile: a current mode exists and is the ICC-profile mode.
    static bool needsImagesAgain(bool hrpAvailable, SelectionStateID usingHRP,
                                 bool currentIsIccProfile, ColorModeID next);
};

} // namespace qmk::model
