/*
 * Replaces only the margin on the block's side, letting the block fill existing white space before
 * the margin grows; the inherited margin() still does the balancing.
 */
#include "PhotoInfoRectOneInOneLayoutSeed.h"

namespace qmk::model {

int PhotoInfoRectOneInOneLayoutSeed::calcLeftMargin(const LayoutMargin& m, LayoutOrientation o,
                                                    const Rect& r, bool hfh, bool al) const {
    switch (o) {
    case LayoutOrientationPortrait:
        return m.left;
    case LayoutOrientationLandscape: {
        const int t = thickness(r, hfh, al);
        // Asks the wrapped seed, because this object's own whiteSpace() reports 0 on this side.
        // With a margin of 200 and 50 free, a block of 40 keeps 200, while a block of 80 gives 200
        // - 50 + 80 = 230.
        const int free = layoutSeed()->whiteSpace().left;
        return t <= free ? m.left : m.left - free + t;
    }
    default:
        return 0;
    }
}

int PhotoInfoRectOneInOneLayoutSeed::calcBottomMargin(const LayoutMargin& m, LayoutOrientation o,
                                                      const Rect& r, bool hfh, bool al) const {
    switch (o) {
    case LayoutOrientationLandscape:
        return m.bottom;
    case LayoutOrientationPortrait: {
        const int t = thickness(r, hfh, al);
        const int free = layoutSeed()->whiteSpace().bottom;
        return t <= free ? m.bottom : m.bottom - free + t;
    }
    default:
        return 0;
    }
}

} // namespace qmk::model
