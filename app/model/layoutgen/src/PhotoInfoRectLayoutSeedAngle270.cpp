/*
 * Wraps another layout seed and charges the photo-information block to the right side on a
 * portrait page and to the bottom on a landscape page. margin() takes these two sides from virtual
 * functions that a derived seed can replace, then balances each pair of opposite margins. The gaps
 * grow along the same axis as the block, and the white space on its side is reported as used up.
 */
#include "PhotoInfoRectLayoutSeedAngle270.h"

#include <algorithm>

namespace qmk::model {

PhotoInfoRectLayoutSeedAngle270::PhotoInfoRectLayoutSeedAngle270(std::shared_ptr<LayoutSeed> seed,
                                                                 bool isRotate90Angle,
                                                                 const Rect& photoInfoRect,
                                                                 bool headerFooterHorizontal,
                                                                 bool alignWithHeaderFooter)
    : LayoutSeedDecorator(std::move(seed), isRotate90Angle)
    , photoInfoRect_(photoInfoRect)
    , headerFooterHorizontal_(headerFooterHorizontal)
    , alignWithHeaderFooter_(alignWithHeaderFooter) {}

// Only a portrait page has the block on the right, so a landscape page keeps the wrapped seed's
// right margin.
int PhotoInfoRectLayoutSeedAngle270::calcRightMargin(const LayoutMargin& m, LayoutOrientation o,
                                                     const Rect& r, bool hfh, bool al) const {
    switch (o) {
    case LayoutOrientationLandscape:
        return m.right;
    case LayoutOrientationPortrait:
        return m.right + thickness(r, hfh, al);
    default:
        return 0;
    }
}

int PhotoInfoRectLayoutSeedAngle270::calcBottomMargin(const LayoutMargin& m, LayoutOrientation o,
                                                      const Rect& r, bool hfh, bool al) const {
    switch (o) {
    case LayoutOrientationPortrait:
        return m.bottom;
    case LayoutOrientationLandscape:
        return m.bottom + thickness(r, hfh, al);
    default:
        return 0;
    }
}

// Each pair takes its larger side, without asking for a same-margin setting. On a landscape page
// with top 120, bottom 100 and a block of 60, the bottom needs 160, so top and bottom both become
// 160.
LayoutMargin PhotoInfoRectLayoutSeedAngle270::margin() const {
    const LayoutMargin m = LayoutSeedDecorator::margin();
    const LayoutOrientation o = orientation();
    const int horizontal = std::max(
        calcRightMargin(m, o, photoInfoRect_, headerFooterHorizontal_, alignWithHeaderFooter_),
        m.left);
    const int vertical = std::max(
        calcBottomMargin(m, o, photoInfoRect_, headerFooterHorizontal_, alignWithHeaderFooter_),
        m.top);
    return LayoutMargin{horizontal, vertical, horizontal, vertical};
}

// In portrait, the block of one slot lies between it and the next slot to the right, so the gap
// must be at least as wide as the block. A gap that is already wider is kept.
int PhotoInfoRectLayoutSeedAngle270::calcHorizontalGap() const {
    const int hg = LayoutSeedDecorator::horizontalGap();
    switch (orientation()) {
    case LayoutOrientationLandscape:
        return hg;
    case LayoutOrientationPortrait:
        return std::max(thickness(photoInfoRect_, headerFooterHorizontal_, alignWithHeaderFooter_),
                        hg);
    default:
        return 0;
    }
}

// The counterpart for landscape, where the block lies below each slot and the rows must leave room
// for it.
int PhotoInfoRectLayoutSeedAngle270::calcVerticalGap() const {
    const int vg = LayoutSeedDecorator::verticalGap();
    switch (orientation()) {
    case LayoutOrientationPortrait:
        return vg;
    case LayoutOrientationLandscape:
        return std::max(thickness(photoInfoRect_, headerFooterHorizontal_, alignWithHeaderFooter_),
                        vg);
    default:
        return 0;
    }
}

// Clears the side that calcRightMargin() or calcBottomMargin() enlarges for the same orientation;
// the two choices must stay in step.
LayoutSeed::WhiteSpace PhotoInfoRectLayoutSeedAngle270::whiteSpace() const {
    WhiteSpace w = LayoutSeedDecorator::whiteSpace();
    switch (orientation()) {
    case LayoutOrientationPortrait:
        w.right = 0;
        return w;
    case LayoutOrientationLandscape:
        w.bottom = 0;
        return w;
    default:
        return WhiteSpace{};
    }
}

} // namespace qmk::model
