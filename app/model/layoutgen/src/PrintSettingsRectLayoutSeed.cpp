/*
 * Widens the margins of the wrapped seed until the slots clear a header or footer block, and
 * reports the gap left between block and slots. Both results start from the distances between the
 * block and the paper edges plus the block's thickness. whiteSpace() builds on margin(), so a
 * change to the margin rules changes the free space too.
 */
#include "PrintSettingsRectLayoutSeed.h"

#include <algorithm>

namespace qmk::model {

PrintSettingsRectLayoutSeed::PrintSettingsRectLayoutSeed(std::shared_ptr<LayoutSeed> seed,
                                                         bool isRotate90Angle, const Rect& textRect,
                                                         LayoutPosition position, bool rollFit,
                                                         bool headerFooterHorizontal)
    : LayoutSeedDecorator(std::move(seed), isRotate90Angle)
    , textRect_(textRect)
    , position_(position)
    , rollFit_(rollFit)
    , headerFooterHorizontal_(headerFooterHorizontal) {}

LayoutMargin PrintSettingsRectLayoutSeed::calcPrintSettingsRectMargin() const {
    return marginsInPaper(textRect_, paperSize());
}

// The block's thickness: its height when it runs horizontally.
int PrintSettingsRectLayoutSeed::thickness() const {
    return headerFooterHorizontal_ ? textRect_.getHeight() : textRect_.getWidth();
}

LayoutMargin PrintSettingsRectLayoutSeed::margin() const {
    const LayoutMargin m = LayoutSeedDecorator::margin();
    const LayoutMargin rm = calcPrintSettingsRectMargin();
    const int t = thickness();
    const bool header = position_ == kLayoutPositionHeader;
    const bool footer = position_ == kLayoutPositionFooter;
    LayoutMargin r;
    // Only the side holding the block can grow; the opposite side keeps the inner margin. On
    // portrait, a header 500 thick lying 300 below the edge needs 800, so an inner top margin of
    // 700 becomes 800 while one of 1000 stays. A position that is neither header nor footer gives
    // 0 on both sides of that pair.
    switch (orientation()) {
    case LayoutOrientationPortrait:
        r.left = m.left;
        r.right = m.right;
        r.top = header ? std::max(t + rm.top, m.top) : footer ? m.top : 0;
        r.bottom = footer ? std::max(t + rm.bottom, m.bottom) : header ? m.bottom : 0;
        break;
    case LayoutOrientationLandscape:
        r.top = m.top;
        r.bottom = m.bottom;
        r.right = header ? std::max(t + rm.right, m.right) : footer ? m.right : 0;
        r.left = footer ? std::max(t + rm.left, m.left) : header ? m.left : 0;
        break;
    default:
        return LayoutMargin{};
    }
    // Raising both sides to the larger one keeps the slots centred across the page without
    // bringing them nearer to the block.
    r.left = r.right = std::max(r.left, r.right);
    if (useSameVerticalMargin()) {
        r.top = r.bottom = std::max(r.top, r.bottom);
    }
    return r;
}

LayoutSeed::WhiteSpace PrintSettingsRectLayoutSeed::whiteSpace() const {
    const WhiteSpace iw = LayoutSeedDecorator::whiteSpace();
    const LayoutMargin rm = calcPrintSettingsRectMargin();
    // The final margin, after the sides were made equal, so any extra width gained there counts as
    // free space.
    const LayoutMargin M = margin();
    // The free space between the block's inner edge and the slots.
    const int t = thickness();
    const bool header = position_ == kLayoutPositionHeader;
    const bool footer = position_ == kLayoutPositionFooter;
    WhiteSpace w = iw;
    switch (orientation()) {
    case LayoutOrientationPortrait:
        if (header) {
            // With a top margin of 1000, a block 300 from the edge and 500 thick, 200 remains. The
            // margin is at least the sum of the other two, so the result does not fall below 0.
            w.top = M.top - rm.top - t;
        } else if (footer) {
            w.bottom = M.bottom - rm.bottom - t;
        } else {
            w.top = w.bottom = 0;
        }
        break;
    case LayoutOrientationLandscape:
        if (header) {
            w.right = M.right - rm.right - t;
        } else if (footer) {
            w.left = M.left - rm.left - t;
        } else {
            w.left = w.right = 0;
        }
        break;
    default:
        return WhiteSpace{};
    }
    return w;
}

} // namespace qmk::model
