/*
 * Does the margin and free space work for a header or footer block on a turned page, where a
 * portrait page carries the block at the left or right and a landscape page at the top or bottom.
 * margin() reserves edge distance plus thickness on the block's side, and whiteSpace() subtracts
 * from that finished margin.
 */
#include "PrintSettingsRectLayoutSeedAngle270.h"

#include <algorithm>

namespace qmk::model {

PrintSettingsRectLayoutSeedAngle270::PrintSettingsRectLayoutSeedAngle270(
    std::shared_ptr<LayoutSeed> seed, bool isRotate90Angle, const Rect& textRect,
    LayoutPosition position, bool headerFooterHorizontal)
    : LayoutSeedDecorator(std::move(seed), isRotate90Angle)
    , textRect_(textRect)
    , position_(position)
    , headerFooterHorizontal_(headerFooterHorizontal) {}

LayoutMargin PrintSettingsRectLayoutSeedAngle270::calcPrintSettingsRectMargin() const {
    return marginsInPaper(textRect_, paperSize());
}

LayoutMargin PrintSettingsRectLayoutSeedAngle270::margin() const {
    const LayoutMargin m = LayoutSeedDecorator::margin();
    const LayoutMargin rm = calcPrintSettingsRectMargin();
    // The extent of the block measured away from its paper edge: its height when the text runs
    // horizontally, otherwise its width.
    const int t = headerFooterHorizontal_ ? textRect_.getHeight() : textRect_.getWidth();
    const bool header = position_ == kLayoutPositionHeader;
    const bool footer = position_ == kLayoutPositionFooter;
    LayoutMargin r;
    switch (orientation()) {
    case LayoutOrientationPortrait:
        r.top = m.top;
        r.bottom = m.bottom;
        r.left = header ? std::max(t + rm.left, m.left) : footer ? m.left : 0;
        r.right = footer ? std::max(t + rm.right, m.right) : header ? m.right : 0;
        break;
    // For a footer 600 thick and 200 from the bottom edge, an inner bottom margin of 500 grows to
    // 800; the top first keeps its own 500 and is then raised to 800 below.
    case LayoutOrientationLandscape:
        r.left = m.left;
        r.right = m.right;
        r.top = header ? std::max(t + rm.top, m.top) : footer ? m.top : 0;
        r.bottom = footer ? std::max(t + rm.bottom, m.bottom) : header ? m.bottom : 0;
        break;
    default:
        return LayoutMargin{};
    }
    // Equalising comes last, since the maximum must include the side the block has pushed out.
    // Unlike a seed that asks useSameVerticalMargin(), this one evens top and bottom
    // unconditionally.
    r.left = r.right = std::max(r.left, r.right);
    r.top = r.bottom = std::max(r.top, r.bottom);
    return r;
}

LayoutSeed::WhiteSpace PrintSettingsRectLayoutSeedAngle270::whiteSpace() const {
    const WhiteSpace iw = LayoutSeedDecorator::whiteSpace();
    const LayoutMargin rm = calcPrintSettingsRectMargin();
    const LayoutMargin M = margin();
    const int w = textRect_.getWidth();
    const int u = headerFooterHorizontal_ ? textRect_.getHeight() : textRect_.getWidth();
    const bool header = position_ == kLayoutPositionHeader;
    const bool footer = position_ == kLayoutPositionFooter;
    // Sides without the block keep the free space of the wrapped seed; only the pair that can hold
    // the block is changed.
    WhiteSpace r = iw;
    switch (orientation()) {
    case LayoutOrientationPortrait:
        if (header) {
            r.left = M.left - rm.left - w;
        } else if (footer) {
            r.right = M.right - rm.right - w;
        } else {
            r.left = r.right = 0;
        }
        break;
    case LayoutOrientationLandscape:
        if (header) {
            r.top = M.top - rm.top - u;
        } else if (footer) {
            r.bottom = M.bottom - rm.bottom - u;
        } else {
            r.top = r.bottom = 0;
        }
        break;
    default:
        return WhiteSpace{};
    }
    return r;
}

} // namespace qmk::model
