/*
 * Charges the block to the right margin in portrait and the bottom margin in landscape, but only
 * for the part that the white space there cannot hold; the inherited margin() then balances
 * opposite sides.
 */
#include "PhotoInfoRectOneInOneLayoutSeedAngle270.h"

namespace qmk::model {

int PhotoInfoRectOneInOneLayoutSeedAngle270::calcRightMargin(const LayoutMargin& m,
                                                             LayoutOrientation o, const Rect& r,
                                                             bool hfh, bool al) const {
    switch (o) {
    case LayoutOrientationLandscape:
        return m.right;
    case LayoutOrientationPortrait: {
        const int t = thickness(r, hfh, al);
        // The wrapped seed must be asked, since the inherited whiteSpace() has already cleared
        // this side. With a margin of 150, 60 free and a block of 100, the result is 150 - 60 +
        // 100 = 190.
        const int free = layoutSeed()->whiteSpace().right;
        return t <= free ? m.right : m.right - free + t;
    }
    default:
        return 0;
    }
}

int PhotoInfoRectOneInOneLayoutSeedAngle270::calcBottomMargin(const LayoutMargin& m,
                                                              LayoutOrientation o, const Rect& r,
                                                              bool hfh, bool al) const {
    switch (o) {
    case LayoutOrientationPortrait:
        return m.bottom;
    case LayoutOrientationLandscape: {
        const int t = thickness(r, hfh, al);
        const int free = layoutSeed()->whiteSpace().bottom;
        return t <= free ? m.bottom : m.bottom - free + t;
    }
    default:
        return 0;
    }
}

} // namespace qmk::model
