/*
 * Wraps another layout seed and adds the photo-information block to its margins, gaps and white
 * space, on the side chosen by the page orientation. margin() gets its left and bottom values from
 * two virtual functions, so a derived seed can change how the block is charged to the margin
 * without repeating the balancing done there. For an orientation that is neither portrait nor
 * landscape, the calc functions give 0.
 */
#include "PhotoInfoRectLayoutSeed.h"

#include <algorithm>

namespace qmk::model {

PhotoInfoRectLayoutSeed::PhotoInfoRectLayoutSeed(std::shared_ptr<LayoutSeed> seed,
                                                 bool isRotate90Angle, const Rect& photoInfoRect,
                                                 bool rollFit, bool headerFooterHorizontal,
                                                 bool alignWithHeaderFooter)
    : LayoutSeedDecorator(std::move(seed), isRotate90Angle)
    , photoInfoRect_(photoInfoRect)
    , rollFit_(rollFit)
    , headerFooterHorizontal_(headerFooterHorizontal)
    , alignWithHeaderFooter_(alignWithHeaderFooter) {}

int PhotoInfoRectLayoutSeed::calcLeftMargin(const LayoutMargin& m, LayoutOrientation o,
                                            const Rect& r, bool hfh, bool al) const {
    switch (o) {
    case LayoutOrientationPortrait:
        return m.left;
    case LayoutOrientationLandscape:
        return m.left + thickness(r, hfh, al);
    default:
        return 0;
    }
}

int PhotoInfoRectLayoutSeed::calcBottomMargin(const LayoutMargin& m, LayoutOrientation o,
                                              const Rect& r, bool hfh, bool al) const {
    switch (o) {
    case LayoutOrientationLandscape:
        return m.bottom;
    case LayoutOrientationPortrait:
        return m.bottom + thickness(r, hfh, al);
    default:
        return 0;
    }
}

// The left and right margins are made equal so the slots stay centred across the page. On a
// landscape page with left 100, right 150 and a block of 80, the left side needs 180, so both
// become 180. Top and bottom are made equal only when useSameVerticalMargin() asks for it.
LayoutMargin PhotoInfoRectLayoutSeed::margin() const {
    const LayoutMargin m = LayoutSeedDecorator::margin();
    const LayoutOrientation o = orientation();
    const int left = std::max(
        calcLeftMargin(m, o, photoInfoRect_, headerFooterHorizontal_, alignWithHeaderFooter_),
        m.right);
    const int bottom =
        calcBottomMargin(m, o, photoInfoRect_, headerFooterHorizontal_, alignWithHeaderFooter_);
    LayoutMargin r{left, m.top, left, bottom};
    if (useSameVerticalMargin()) {
        r.top = r.bottom = std::max(m.top, bottom);
    }
    return r;
}

// The block lies inside the gap, so the larger value is taken and not the sum: a gap of 50 with a
// block of 80 gives 80, and with a block of 30 it stays 50.
int PhotoInfoRectLayoutSeed::calcHorizontalGap() const {
    const int hg = LayoutSeedDecorator::horizontalGap();
    switch (orientation()) {
    case LayoutOrientationPortrait:
        return hg;
    case LayoutOrientationLandscape:
        return std::max(thickness(photoInfoRect_, headerFooterHorizontal_, alignWithHeaderFooter_),
                        hg);
    default:
        return 0;
    }
}

int PhotoInfoRectLayoutSeed::calcVerticalGap() const {
    const int vg = LayoutSeedDecorator::verticalGap();
    switch (orientation()) {
    case LayoutOrientationLandscape:
        return vg;
    case LayoutOrientationPortrait:
        return std::max(thickness(photoInfoRect_, headerFooterHorizontal_, alignWithHeaderFooter_),
                        vg);
    default:
        return 0;
    }
}

// The block takes up the white space on its own side, so that side is reported as having none
// left; the other sides pass through.
LayoutSeed::WhiteSpace PhotoInfoRectLayoutSeed::whiteSpace() const {
    WhiteSpace w = LayoutSeedDecorator::whiteSpace();
    switch (orientation()) {
    case LayoutOrientationPortrait:
        w.bottom = 0;
        return w;
    case LayoutOrientationLandscape:
        w.left = 0;
        return w;
    default:
        return WhiteSpace{};
    }
}

} // namespace qmk::model
